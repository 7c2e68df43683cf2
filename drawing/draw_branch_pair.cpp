#include "drawing/draw_branch_pair.hpp"

#include "drawing/branch_end.hpp"

namespace twig {

namespace {

constexpr Integer kBranchColour{15};

}  // namespace

void DrawBranchPair(Console& console, const BranchTable& table, Integer centre_x, Integer row) {
  const Integer x = table.Get(row, BranchColumn::X);
  const Integer y = table.Get(row, BranchColumn::Y);
  const Point end =
      BranchEnd(x, y, table.Get(row, BranchColumn::Length), table.Get(row, BranchColumn::Angle));
  console.DrawLine(x, y, end.x, end.y, kBranchColour);
  const Integer mirrored_end_x = centre_x.Doubled() - end.x;
  const Integer mirrored_x = centre_x.Doubled() - x;
  console.DrawLine(mirrored_x, y, mirrored_end_x, end.y, kBranchColour);
}

}  // namespace twig
