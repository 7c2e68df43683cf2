#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bench/pixel_addresses.hpp"
#include "console/screen.hpp"

namespace twig::bench {

// A packed bitmap of the screen's size and bit order, for the floors and the peers to write into.
using Bitmap = std::array<std::uint8_t, Screen::kBytesPerRow * Screen::kHeight>;

// The floors: each write ORs its bits into its byte, nothing else.
inline void WriteEach(Bitmap& bitmap, const std::vector<PixelAddress>& writes) {
  for (const PixelAddress write : writes) {
    bitmap[write.byte] |= write.mask;
  }
}

// How many pixels differ between a peer's picture, given pixel by pixel, and ours.
template <typename Lit>
int PixelsDifferingFrom(const Screen& ours, Lit lit) {
  int differing = 0;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      differing += ours.Pixel(x, y) != lit(x, y) ? 1 : 0;
    }
  }
  return differing;
}

}  // namespace twig::bench
