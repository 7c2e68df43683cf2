#include "drawing/magnification_fits.hpp"

#include <algorithm>
#include <cmath>

#include "drawing/show_magnified.hpp"

namespace twig {

namespace {

bool InIntegerRange(Real value) {
  const Real rounded = std::nearbyint(value);
  return rounded >= Integer::kMin && rounded <= Integer::kMax;
}

// The branch length rule without its overflow failure: nullopt where it would overflow.
std::optional<long long> UncheckedBranchLength(const GeneTable& genes, Integer individual) {
  const long long first = genes.Get(individual, Gene::BranchLength1).Value();
  const long long second = genes.Get(individual, Gene::BranchLength2).Value();
  const bool even = genes.Get(individual, Gene::LengthCombination).Value() % 2 == 0;
  const long long length = even ? first + second : first * second;
  if (length < Integer::kMin || length > Integer::kMax) {
    return std::nullopt;
  }
  return length;
}

}  // namespace

bool MagnificationFits(const GeneTable& genes, Integer individual, Single magnification) {
  const Real m = magnification;
  const Real stem = ToReal(genes.Get(individual, Gene::StemLength));
  const Real stem_end = static_cast<Single>(kMagnifiedBase.y.Value() - stem * m);
  const Real stem_top = kMagnifiedBase.y.Value() - stem * m;
  if (!std::isfinite(stem_end) || !InIntegerRange(stem_end) || !InIntegerRange(stem_top)) {
    return false;
  }
  const auto length = UncheckedBranchLength(genes, individual);
  if (!length) {
    return true;
  }
  const Real scaled = std::fabs(std::nearbyint(static_cast<Real>(*length) * m));
  if (!InIntegerRange(scaled)) {
    return false;
  }
  const int levels = std::max<int>(genes.Get(individual, Gene::Iterations).Value(), 0) + 1;
  const Real reach = scaled * levels;
  const Real centre = kMagnifiedBase.x.Value();
  const Real top = std::nearbyint(stem_top);
  // x and its mirror 640 - x must both be integers, so x stays within -32127..32767.
  return centre + reach <= Integer::kMax && centre - reach >= 2 * centre - Integer::kMax &&
         top + reach <= Integer::kMax && top - reach >= Integer::kMin;
}

}  // namespace twig
