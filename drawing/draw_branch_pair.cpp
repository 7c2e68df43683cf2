#include "drawing/draw_branch_pair.hpp"

#include <optional>

namespace twig {

namespace {

// Held as the optional that DrawLine takes, so that each call passes it in one piece.
constexpr std::optional<Integer> kBranchColour{15};

}  // namespace

void DrawBranchPair(Console& console, const BranchTable& table, Integer centre_x, Integer row,
                    Point end) {
  const Integer x = table.Get(row, BranchColumn::X);
  const Integer y = table.Get(row, BranchColumn::Y);
  console.DrawLine(x, y, end.x, end.y, kBranchColour);
  const Integer mirrored_end_x = centre_x.Doubled() - end.x;
  const Integer mirrored_x = centre_x.Doubled() - x;
  console.DrawLine(mirrored_x, y, mirrored_end_x, end.y, kBranchColour);
}

}  // namespace twig
