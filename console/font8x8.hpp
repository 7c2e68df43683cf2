#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace twig {

// The 8 × 8 code page 437 glyphs, one byte per pixel row, leftmost pixel in the top bit. Generated
// at build time from a PC ROM font remake.
extern const std::array<std::array<std::uint8_t, 8>, 256> kFont8x8;

// Whether the character's glyph lights the pixel in row `line` and column `column`, both from 0.
inline bool GlyphPixelLit(std::uint8_t character, int line, int column) {
  return (kFont8x8[character][static_cast<std::size_t>(line)] & (0x80 >> column)) != 0;
}

}  // namespace twig
