#include "drawing/branch_end.hpp"

#include "console/real_arithmetic.hpp"

namespace twig {

Point BranchEnd(Integer x, Integer y, Integer length, Integer angle) {
  const Real radians = ToReal(angle) / static_cast<Real>(kAngleDivisor);
  return {RoundToInteger(ToReal(x) - ToReal(length) * Sine(radians)),
          RoundToInteger(ToReal(y) + ToReal(length) * Cosine(radians))};
}

Point BranchEnd(const BranchTable& table, Integer row) {
  return BranchEnd(table.Get(row, BranchColumn::X), table.Get(row, BranchColumn::Y),
                   table.Get(row, BranchColumn::Length), table.Get(row, BranchColumn::Angle));
}

}  // namespace twig
