#include "drawing/grow_tree.hpp"

#include "console/real_arithmetic.hpp"
#include "drawing/draw_branch_pair.hpp"

namespace twig {

namespace {

void PlaceBranch(Console& console, BranchTable& table, Integer centre_x, Integer row, Point start,
                 Integer length, Integer angle) {
  table.Set(row, BranchColumn::X, start.x);
  table.Set(row, BranchColumn::Y, start.y);
  table.Set(row, BranchColumn::Length, length);
  table.Set(row, BranchColumn::Angle, angle);
  DrawBranchPair(console, table, centre_x, row);
}

}  // namespace

void GrowTree(Console& console, BranchTable& table, const GeneTable& genes, Integer individual,
              Point stem_top, Integer length) {
  const Integer centre_x = stem_top.x;
  const Integer first_angle = genes.Get(individual, Gene::FirstAngle);
  PlaceBranch(console, table, centre_x, 2, stem_top, length, first_angle);

  const Integer iterations = genes.Get(individual, Gene::Iterations);
  Integer first_parent = 2;
  for (Integer level = 1; level <= iterations; ++level) {
    console.BreakCheck();
    const Integer first_row = RoundToInteger(Power(2, ToReal(level)) + 1);
    Integer row = first_row;
    for (Integer parent = first_parent; parent <= first_row - 1; ++parent) {
      const Point end = BranchEnd(table, parent);
      PlaceBranch(console, table, centre_x, row, end, length, first_angle);
      ++row;
      const Integer second_angle = genes.Get(individual, Gene::SecondAngle) - first_angle;
      PlaceBranch(console, table, centre_x, row, end, length, second_angle);
      ++row;
    }
    first_parent = first_row;
  }
}

}  // namespace twig
