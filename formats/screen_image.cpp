/*
 * Brings both screen modes to the same packed form, one bit per pixel, and then expands the bits
 * to grey levels in a single loop. Graphics bytes are copied from the screen; text cells are drawn
 * from the font.
 */
#include "formats/screen_image.hpp"

#include <cstddef>

#include "console/font8x8.hpp"

namespace twig {

namespace {

std::vector<std::uint8_t> BitmapOf(const Screen& screen) {
  const std::uint8_t* first = screen.PixelRow(0);
  return {first, first + Screen::kBytesPerRow * Screen::kHeight};
}

std::vector<std::uint8_t> GlyphsOf(const Screen& screen) {
  std::vector<std::uint8_t> packed(Screen::kBytesPerRow * Screen::kHeight);
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const auto& glyph = kFont8x8[screen.Cell(row, column)];
      for (int line = 0; line < Screen::kCellSize; ++line) {
        const int y = (row - 1) * Screen::kCellSize + line;
        packed[y * Screen::kBytesPerRow + (column - 1)] = glyph[line];
      }
    }
  }
  return packed;
}

}  // namespace

std::uint8_t InkOf(const Screen& screen) {
  return screen.Mode() == ScreenMode::Graphics ? 0xFF : 0xAA;
}

std::vector<std::uint8_t> PackedPixelsOn(const Screen& screen) {
  return screen.Mode() == ScreenMode::Graphics ? BitmapOf(screen) : GlyphsOf(screen);
}

ScreenImage RenderScreen(const Screen& screen) {
  const std::uint8_t ink = InkOf(screen);
  const std::vector<std::uint8_t> packed = PackedPixelsOn(screen);
  ScreenImage image;
  image.grey.resize(static_cast<std::size_t>(ScreenImage::kWidth) * ScreenImage::kHeight);
  for (std::size_t pixel = 0; pixel < image.grey.size(); ++pixel) {
    // The leftmost pixel is the top bit: pixel 10 is in byte 1 under the mask 0x80 >> 2 = 0x20.
    const bool on = (packed[pixel / 8] & (0x80 >> (pixel % 8))) != 0;
    image.grey[pixel] = on ? ink : 0;
  }
  return image;
}

}  // namespace twig
