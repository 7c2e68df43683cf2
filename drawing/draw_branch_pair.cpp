#include "drawing/draw_branch_pair.hpp"

#include <optional>

namespace twig {

namespace {

// Held as the optional that DrawLine takes, so that each call passes it in one piece.
constexpr std::optional<Integer> kBranchColour{15};

void DrawLineOf(Console& console, Integer x1, Integer y1, Integer x2, Integer y2,
                PairPixels pixels) {
  if (pixels == PairPixels::Set) {
    console.DrawLine(x1, y1, x2, y2, kBranchColour);
  } else {
    console.RepeatLine(x1, y1, x2, y2);
  }
}

}  // namespace

void DrawBranchPair(Console& console, const BranchTable& table, Integer centre_x, Integer row,
                    Point end, PairPixels pixels) {
  const Integer x = table.Get(row, BranchColumn::X);
  const Integer y = table.Get(row, BranchColumn::Y);
  DrawLineOf(console, x, y, end.x, end.y, pixels);
  const Integer mirrored_end_x = centre_x.Doubled() - end.x;
  const Integer mirrored_x = centre_x.Doubled() - x;
  DrawLineOf(console, mirrored_x, y, mirrored_end_x, end.y, pixels);
}

}  // namespace twig
