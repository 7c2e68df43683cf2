#include "drawing/branch_end.hpp"

#include <cmath>

namespace twig {

namespace {

// Rounding start - reach for an integer start s. Write the reach as k + f with k its nearest
// integer and |f| <= 1/2 (f is exact: k and the reach are within a factor of two, or k is 0). The
// exact difference is (s - k) - f. Both |s| and |k| are at most 2^15, so the difference is below
// 2^17 in magnitude and, with a 64-bit significand, its extended value is off by at most 2^-48.
// While |f| stays below 1/2 by more than that, the difference rounds to s - k for every s; closer
// to one half the sum is rounded as it stands.
constexpr Real kClearOfOneHalf = 0.5L - 0x1p-40L;
constexpr Real kWholeRange = 32767;

std::optional<Integer> WholeReach(Real reach) {
  if (!(std::fabs(reach) <= kWholeRange)) {
    return std::nullopt;
  }
  const Integer whole = RoundToInteger(reach);
  if (std::fabs(reach - ToReal(whole)) > kClearOfOneHalf) {
    return std::nullopt;
  }
  return whole;
}

// start + sign × reach rounded to an integer; "Overflow" outside the 16-bit range.
Integer MovedBy(Integer start, Real moved, const std::optional<Integer>& whole, int sign) {
  if (whole) {
    const int end = start.Value() + sign * whole->Value();
    if (end >= Integer::kMin && end <= Integer::kMax) {
      return Integer(end);
    }
  }
  // The overflow, if any, is the rounding's own.
  return RoundToInteger(sign > 0 ? ToReal(start) + moved : ToReal(start) - moved);
}

}  // namespace

AngleTurn TurnOf(Integer angle) {
  const Real radians = ToReal(angle) / static_cast<Real>(kAngleDivisor);
  return {Sine(radians), Cosine(radians)};
}

BranchReach ReachOf(Integer length, const AngleTurn& turn) {
  const Real across = ToReal(length) * turn.sine;
  const Real down = ToReal(length) * turn.cosine;
  return {across, down, WholeReach(across), WholeReach(down)};
}

BranchReach ReachOf(Integer length, Integer angle) { return ReachOf(length, TurnOf(angle)); }

Point BranchEnd(Integer x, Integer y, const BranchReach& reach) {
  return {MovedBy(x, reach.across, reach.whole_across, -1),
          MovedBy(y, reach.down, reach.whole_down, +1)};
}

Point BranchEnd(Integer x, Integer y, Integer length, Integer angle) {
  return BranchEnd(x, y, ReachOf(length, angle));
}

Point BranchEnd(const BranchTable& table, Integer row) {
  return BranchEnd(table.Get(row, BranchColumn::X), table.Get(row, BranchColumn::Y),
                   table.Get(row, BranchColumn::Length), table.Get(row, BranchColumn::Angle));
}

}  // namespace twig
