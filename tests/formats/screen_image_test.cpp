/*
 * Checks how a screen is rendered, either as one grey byte per pixel or packed eight pixels to a
 * byte. Expected cells come from the font table, and counts of lit pixels catch anything drawn
 * outside them.
 */
#include "formats/screen_image.hpp"

#include <gtest/gtest.h>

#include "console/font8x8.hpp"

namespace twig {
namespace {

std::uint8_t GreyAt(const ScreenImage& image, int x, int y) {
  return image.grey[y * ScreenImage::kWidth + x];
}

// Counts any level above 0, so it serves both the white graphics screen and the grey text screen.
int LitPixels(const ScreenImage& image) {
  int lit = 0;
  for (std::uint8_t level : image.grey) {
    lit += level != 0;
  }
  return lit;
}

int GlyphPixels(std::uint8_t character) {
  int pixels = 0;
  for (std::uint8_t row : kFont8x8[character]) {
    // A glyph row is one byte with a bit per pixel, so its set bits are its lit pixels.
    pixels += __builtin_popcount(row);
  }
  return pixels;
}

// Every pixel of the cell is the glyph's, in the given level, with the leftmost in the top bit.
void ExpectCell(const ScreenImage& image, int row, int column, std::uint8_t character,
                std::uint8_t level) {
  for (int line = 0; line < 8; ++line) {
    for (int bit = 0; bit < 8; ++bit) {
      const bool on = (kFont8x8[character][line] & (0x80 >> bit)) != 0;
      // Rows and columns count from 1: cell 12,40 has its top left pixel at x = 312, y = 88.
      EXPECT_EQ(GreyAt(image, (column - 1) * 8 + bit, (row - 1) * 8 + line), on ? level : 0)
          << "cell " << row << "," << column << " line " << line << " bit " << bit;
    }
  }
}

TEST(ScreenImageTest, GraphicsScreenIsWhiteOnBlack) {
  Screen screen;
  screen.SetMode(ScreenMode::Graphics);
  screen.SetPixel(0, 0, true);
  screen.SetPixel(9, 3, true);
  screen.SetPixel(639, 199, true);
  screen.WriteCell(12, 40, 'A');

  const ScreenImage image = RenderScreen(screen);
  ASSERT_EQ(image.grey.size(), 640u * 200u);
  EXPECT_EQ(GreyAt(image, 0, 0), 255);
  EXPECT_EQ(GreyAt(image, 9, 3), 255);
  EXPECT_EQ(GreyAt(image, 639, 199), 255);
  EXPECT_EQ(GreyAt(image, 8, 3), 0);
  ExpectCell(image, 12, 40, 'A', 255);
  // The glyph covers x 312 to 319 and y 88 to 95, clear of the three single pixels, so the counts
  // simply add.
  EXPECT_EQ(LitPixels(image), 3 + GlyphPixels('A'));
}

TEST(ScreenImageTest, TextScreenDrawsCellsLightGreyAndNeverTheCursor) {
  Screen screen;
  screen.WriteCell(1, 1, 'A');
  screen.WriteCell(25, 80, 0xC9);  // a frame corner
  // The cursor sits on a drawn cell, so rendering it would show either in that cell's pixels or in
  // the total.
  screen.SetCursor({1, 1});
  screen.SetShape(CursorShape::Insert);

  const ScreenImage image = RenderScreen(screen);
  ExpectCell(image, 1, 1, 'A', 0xAA);
  ExpectCell(image, 25, 80, 0xC9, 0xAA);
  EXPECT_EQ(LitPixels(image), GlyphPixels('A') + GlyphPixels(0xC9));
}

TEST(ScreenImageTest, PackedPixelsOfTheTextScreenAreItsGlyphRows) {
  Screen screen;
  screen.WriteCell(2, 3, 'x');
  const std::vector<std::uint8_t> packed = PackedPixelsOn(screen);
  ASSERT_EQ(packed.size(), 80u * 200u);
  for (int line = 0; line < 8; ++line) {
    EXPECT_EQ(packed[(8 + line) * 80 + 2], kFont8x8['x'][line]);
  }
}

}  // namespace
}  // namespace twig
