#include "app/render/largest_magnification.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "drawing/magnification_fits.hpp"

namespace twig {

namespace {

constexpr Integer kIndividual = 1;

}  // namespace

Single LargestMagnification(const std::vector<GeneTable>& tables) {
  const auto fits_all = [&tables](std::uint32_t bits) {
    const auto magnification = std::bit_cast<Single>(bits);
    return std::all_of(tables.begin(), tables.end(), [magnification](const GeneTable& genes) {
      return MagnificationFits(genes, kIndividual, magnification);
    });
  };
  // Positive single-precision values are ordered as their bit patterns are. Zero always fits;
  // infinity never counts.
  std::uint32_t fitting = 0;
  auto too_large = std::bit_cast<std::uint32_t>(std::numeric_limits<Single>::infinity());
  while (too_large - fitting > 1) {
    const std::uint32_t middle = fitting + (too_large - fitting) / 2;
    (fits_all(middle) ? fitting : too_large) = middle;
  }
  return std::bit_cast<Single>(fitting);
}

}  // namespace twig
