#pragma once

#include <optional>

#include "bench/bench_platform.hpp"
#include "console/console.hpp"
#include "drawing/branch_table.hpp"
#include "drawing/gene_table.hpp"

// The brood of commit d5760ee, its sources as they stood with only their namespace changed, kept
// as the old code that the brood's speed is measured against: every row of every tree placed in
// the table, a hash of drawn pairs zeroed per tree, each pair drawn or, when repeated, only
// checked, the level's first row through powl, and that commit's line writer.
namespace twig::bench::d5760ee {

// That commit's console as far as the brood used it: each line break-checked and offered to an
// observer, then drawn, a repeated one only checked and offered. Its break checks are a console's
// of today, which are the same; its pixels are a screen of its own.
class Console {
 public:
  explicit Console(twig::Console& checks) : checks_(checks) {}

  void BreakCheck(SourcePlace where = SourcePlace::Here()) { checks_.BreakCheck(where); }
  void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2,
                std::optional<Integer> colour = std::nullopt);
  void RepeatLine(Integer x1, Integer y1, Integer x2, Integer y2);
  const Screen& GetScreen() const { return screen_; }

 private:
  twig::Console& checks_;
  std::function<void(const DrawnLine&)> line_observer_;  // none, as in a brood of the dialogue
  Screen screen_;
};

void DrawLine(Screen& screen, Integer x1, Integer y1, Integer x2, Integer y2,
              std::optional<Integer> colour = std::nullopt);

void DrawBrood(Console& console, BranchTable& table, const GeneTable& genes, Integer n);

// Sixteen individuals drawn again and again as that commit drew them.
class BroodDrawer {
 public:
  explicit BroodDrawer(const GeneTable& genes) : genes_(genes), checks_(platform_) {}

  const Screen& Draw() {
    DrawBrood(console_, table_, genes_, Integer(16));
    return console_.GetScreen();
  }

 private:
  GeneTable genes_;
  BenchPlatform platform_;
  twig::Console checks_;
  Console console_{checks_};
  BranchTable table_;
};

}  // namespace twig::bench::d5760ee
