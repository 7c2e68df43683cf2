/*
 * Compares the image shown in the window with the plain rendering of the same screen, pixel by
 * pixel, to prove that drawing the cursor touches only its own part of one cell. The cases set
 * mode, cursor shape and position, and one helper does the comparing. Compiled only when the
 * window is built.
 */
#if TWIGLINGS_HAS_WINDOW

#include "platform/sdl/displayed_image.hpp"

#include <gtest/gtest.h>

namespace twig {
namespace {

struct CursorCase {
  ScreenMode mode;
  CursorShape shape;
  int inverted_rows;  // counted from the bottom of the cell
};

// Every pixel of the displayed image is the screen's own, except the cursor's, which are inverted.
void ExpectCursor(const Screen& screen, CursorPlace cell, int inverted_rows, std::uint8_t ink) {
  const ScreenImage contents = RenderScreen(screen);
  const ScreenImage shown = DisplayedImage(screen, true);
  int inverted = 0;
  for (int y = 0; y < ScreenImage::kHeight; ++y) {
    for (int x = 0; x < ScreenImage::kWidth; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * ScreenImage::kWidth + x;
      // Cells count from 1 and pixels from 0. For cell {25, 7} with 2 inverted rows this is x 48
      // to 55 and y 198 to 199.
      const bool in_cursor = x / 8 == cell.column - 1 && y / 8 == cell.row - 1 &&
                             y % 8 >= Screen::kCellSize - inverted_rows;
      // Inverting turns an unlit pixel into the mode's ink and any lit one into 0.
      const std::uint8_t expected =
          in_cursor ? (contents.grey[at] == 0 ? ink : 0) : contents.grey[at];
      ASSERT_EQ(shown.grey[at], expected) << "pixel " << x << "," << y;
      inverted += in_cursor;
    }
  }
  // Proves that the cursor's area lay inside the image, since a cell beyond the edge would match
  // no pixel and pass the loop unnoticed.
  EXPECT_EQ(inverted, 8 * inverted_rows);
}

TEST(SdlDisplayedImageTest, TheCursorInvertsItsShapeOfTheCellAndNothingElse) {
  const CursorCase cases[] = {
      {ScreenMode::Graphics, CursorShape::Overwrite, 8},
      {ScreenMode::Graphics, CursorShape::Insert, 4},
      {ScreenMode::Graphics, CursorShape::Hidden, 0},
      {ScreenMode::Text, CursorShape::Overwrite, 2},
      {ScreenMode::Text, CursorShape::Insert, 4},
      {ScreenMode::Text, CursorShape::Hidden, 0},
  };
  for (const CursorCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << static_cast<int>(c.mode) << " shape " << static_cast<int>(c.shape));
    Screen screen;
    screen.SetMode(c.mode);
    screen.WriteCell(25, 7, 'W');  // lit and unlit pixels under the cursor
    // This point lies in the same cell, on the bottom line that each visible shape covers.
    screen.SetPixel(50, 199, true);
    screen.SetCursor({25, 7});
    screen.SetShape(c.shape);
    ExpectCursor(screen, {25, 7}, c.inverted_rows, c.mode == ScreenMode::Graphics ? 0xFF : 0xAA);
  }
}

TEST(SdlDisplayedImageTest, PastTheEndOfARowTheCursorStandsInTheLastColumn) {
  Screen screen;
  screen.SetMode(ScreenMode::Graphics);
  // Column 81 is one past the last of the 80 columns, and the cursor is expected in column 80.
  screen.SetCursor({3, 81});
  screen.SetShape(CursorShape::Overwrite);
  ExpectCursor(screen, {3, 80}, 8, 0xFF);
}

}  // namespace
}  // namespace twig

#endif
