#include "drawing/magnification_fits.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/branch_end.hpp"
#include "drawing/show_magnified.hpp"

namespace twig {

namespace {

bool InIntegerRange(Real value) {
  const Real rounded = std::nearbyint(value);
  return rounded >= Integer::kMin && rounded <= Integer::kMax;
}

// A genes' own sum, product or difference, or nullopt where it leaves the 16-bit range: such genes
// fail in the drawing whatever the magnification.
std::optional<Integer> Fitting(long long value) {
  if (value < Integer::kMin || value > Integer::kMax) {
    return std::nullopt;
  }
  return Integer(value);
}

std::optional<Integer> UncheckedBranchLength(const GeneTable& genes, Integer individual) {
  const long long first = genes.Get(individual, Gene::BranchLength1).Value();
  const long long second = genes.Get(individual, Gene::BranchLength2).Value();
  const bool even = genes.Get(individual, Gene::LengthCombination).Value() % 2 == 0;
  return Fitting(even ? first + second : first * second);
}

// The smallest and largest integer step a branch can make along one axis: its end is its integer
// start moved by the reach and rounded, which lies between the reach's floor and its ceiling.
struct Steps {
  Real low;
  Real high;
};

// The span of one coordinate over the whole tree. Its points are the stem's top, the end of the
// level-0 branch (always the first angle), and that moved by up to `levels` steps, each of either
// angle: every parent has both children, so every mix of steps occurs.
Steps Span(Real start, Steps first, Steps second, int levels) {
  const Real low = std::min(first.low, second.low) * levels;
  const Real high = std::max(first.high, second.high) * levels;
  return {std::min(start, start + first.low + std::min<Real>(0, low)),
          std::max(start, start + first.high + std::max<Real>(0, high))};
}

Steps Across(const BranchReach& reach) {
  return {std::floor(-reach.across), std::ceil(-reach.across)};
}

Steps Down(const BranchReach& reach) { return {std::floor(reach.down), std::ceil(reach.down)}; }

}  // namespace

bool MagnificationFits(const GeneTable& genes, Integer individual, Single magnification) {
  const Real m = magnification;
  const Real stem = ToReal(genes.Get(individual, Gene::StemLength));
  const Real stem_end = static_cast<Single>(ToReal(kMagnifiedBase.y) - stem * m);
  const Real stem_top = ToReal(kMagnifiedBase.y) - stem * m;
  if (!std::isfinite(stem_end) || !InIntegerRange(stem_end) || !InIntegerRange(stem_top)) {
    return false;
  }
  const auto length = UncheckedBranchLength(genes, individual);
  const Integer first_angle = genes.Get(individual, Gene::FirstAngle);
  const auto second_angle =
      Fitting(static_cast<long long>(genes.Get(individual, Gene::SecondAngle).Value()) -
              first_angle.Value());
  if (!length || !second_angle) {
    return true;
  }
  const Real scaled = std::nearbyint(ToReal(*length) * m);
  if (!InIntegerRange(scaled)) {
    return false;
  }
  const Integer scaled_length(static_cast<long long>(scaled));
  const BranchReach first = ReachOf(scaled_length, first_angle);
  const BranchReach second = ReachOf(scaled_length, *second_angle);
  const int levels = std::max<int>(genes.Get(individual, Gene::Iterations).Value(), 0);

  const Real centre = ToReal(kMagnifiedBase.x);
  const Steps x = Span(centre, Across(first), Across(second), levels);
  const Steps y = Span(std::nearbyint(stem_top), Down(first), Down(second), levels);
  // Every x and its mirror 640 - x must be integers, so x stays within -32127..32767.
  return x.high <= Integer::kMax && x.low >= 2 * centre - Integer::kMax &&
         y.high <= Integer::kMax && y.low >= Integer::kMin;
}

}  // namespace twig
