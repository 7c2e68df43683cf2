#pragma once

#include <array>
#include <cstdint>

namespace twig {

// The 8 × 8 code page 437 glyphs, one byte per pixel row, leftmost pixel in the top bit. Generated
// at build time from a PC ROM font remake.
extern const std::array<std::array<std::uint8_t, 8>, 256> kFont8x8;

}  // namespace twig
