/*
 * Turns a target into a function that scores one row of a gene table, 0 being a perfect match.
 * Genes are scored by the sum of their absolute differences, a picture by the number of pixels
 * that differ once the row is painted.
 */
#include "app/evolve/target.hpp"

#include <bit>
#include <cstdlib>
#include <memory>

#include "pictures/screen_painter.hpp"

namespace twig {

namespace {

// Drawn as `render --genes` draws one gene set: alone, at magnification 1.
constexpr Single kRenderedMagnification = 1;

int GeneDistance(const std::array<int, 8>& target, const GeneTable& genes, Integer row) {
  int distance = 0;
  for (int gene = 1; gene <= 8; ++gene) {
    // The table counts genes from 1, the array from 0.
    distance += std::abs(genes.Get(row, gene).Value() - target[gene - 1]);
  }
  return distance;
}

int PixelsApart(const Screen& screen, const Bitmap& target) {
  int apart = 0;
  for (int y = 0; y < Screen::kHeight; ++y) {
    const std::uint8_t* drawn = screen.PixelRow(y);
    const std::uint8_t* wanted = target.Row(y);
    for (int byte = 0; byte < Screen::kBytesPerRow; ++byte) {
      // XOR leaves a 1 for each differing pixel: 1100 against 1010 gives 0110, so 2.
      apart += std::popcount(static_cast<unsigned>(drawn[byte] ^ wanted[byte]));
    }
  }
  return apart;
}

}  // namespace

DistanceToTarget DistanceTo(const Target& target) {
  if (const auto* genes = std::get_if<std::array<int, 8>>(&target)) {
    return [genes = *genes](const GeneTable& table, Integer row) {
      return GeneDistance(genes, table, row);
    };
  }
  // Copies of the returned function share this one painter, and so its screen.
  auto painter = std::make_shared<ScreenPainter>(false);
  return [picture = std::get<Bitmap>(target), painter](const GeneTable& table, Integer row) {
    return PixelsApart(painter->PaintMagnified(table, row, kRenderedMagnification), picture);
  };
}

}  // namespace twig
