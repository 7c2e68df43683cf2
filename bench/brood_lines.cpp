/*
 * Draws one brood of sixteen and gives back either its distinct lines, gathered through a line
 * observer, or the finished screen.
 */
#include "bench/brood_lines.hpp"

#include <set>
#include <tuple>

#include "bench/bench_platform.hpp"
#include "bench/brood_drawer.hpp"
#include "drawing/draw_brood.hpp"

namespace twig::bench {

namespace {

constexpr Integer kBroodSize{16};

// The key keeps the direction: a line and its reverse count as two.
auto KeyOf(const DrawnLine& line) {
  return std::tuple(line.x1.Value(), line.y1.Value(), line.x2.Value(), line.y2.Value());
}

}  // namespace

std::vector<DrawnLine> DistinctBroodLines(const GeneTable& genes) {
  BenchPlatform platform;
  Console console(platform);
  std::vector<DrawnLine> lines;
  std::set<decltype(KeyOf(DrawnLine{}))> seen;
  console.SetLineObserver([&](const DrawnLine& line) {
    if (seen.insert(KeyOf(line)).second) {
      lines.push_back(line);
    }
  });
  BranchTable table;
  DrawBrood(console, table, genes, kBroodSize);
  return lines;
}

// Returned by value, since the drawer is a temporary gone after this statement.
Screen DrawnBrood(const GeneTable& genes) { return BroodDrawer(genes).Draw(); }

}  // namespace twig::bench
