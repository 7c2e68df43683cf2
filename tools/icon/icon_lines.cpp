/*
 * Gets the icon's lines by running the drawing code on a headless console and listening to each
 * line it draws. The lines gather in a set in display pixels, which drops duplicates. One pass
 * over the set then finds the bounds, and a second scales and shifts the lines into the unit
 * square.
 */
#include "icon_lines.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "drawing/show_magnified.hpp"
#include "platform/headless/headless_platform.hpp"

namespace twig {

namespace {

// A tree that still reads as one at 16 pixels: broad, with a clear stem.
constexpr std::array<int, 8> kIconGenes = {6, 5, 4, 3, 2, 150, 70, 12};
constexpr double kPixelShape = 2.4;  // height over width of one pixel of the original display
constexpr double kMargin = 0.1;      // of the icon's side, on every side

using ScreenLine = std::tuple<int, int, int, int>;

std::set<ScreenLine> DrawnLines() {
  GeneTable genes;
  for (std::size_t gene = 0; gene < kIconGenes.size(); ++gene) {
    genes.Set(Integer(1), Integer(static_cast<int>(gene) + 1), Integer(kIconGenes[gene]));
  }
  HeadlessPlatform platform;
  Console console(platform);
  std::set<ScreenLine> lines;
  // Has to be in place before DrawMagnified runs, since lines are caught only as they are drawn.
  console.SetLineObserver([&lines](const DrawnLine& line) {
    lines.insert({line.x1.Value(), line.y1.Value(), line.x2.Value(), line.y2.Value()});
  });
  console.EnterGraphicsMode();
  BranchTable table;
  DrawMagnified(console, table, genes, Integer(1), Single(1));
  return lines;
}

}  // namespace

std::vector<IconLine> IconLines() {
  const std::set<ScreenLine> drawn = DrawnLines();
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const auto& [x1, y1, x2, y2] : drawn) {
    left = std::min({left, double(x1), double(x2)});
    right = std::max({right, double(x1), double(x2)});
    top = std::min({top, y1 * kPixelShape, y2 * kPixelShape});
    bottom = std::max({bottom, y1 * kPixelShape, y2 * kPixelShape});
  }
  // The floor of 1.0 keeps the division below sound when the lines span nothing or the set is
  // empty.
  const double side = std::max({right - left, bottom - top, 1.0});
  const double scale = (1 - 2 * kMargin) / side;
  // Puts the middle of the bounds at 0.5. With left 100, right 300 and side 200, scale is 0.004
  // and x0 is -0.3, so the ends land on 0.1 and 0.9.
  const double x0 = 0.5 - (left + right) / 2 * scale;
  const double y0 = 0.5 - (top + bottom) / 2 * scale;
  std::vector<IconLine> lines;
  lines.reserve(drawn.size());
  for (const auto& [x1, y1, x2, y2] : drawn) {
    lines.push_back({x0 + x1 * scale, y0 + y1 * kPixelShape * scale, x0 + x2 * scale,
                     y0 + y2 * kPixelShape * scale});
  }
  return lines;
}

}  // namespace twig
