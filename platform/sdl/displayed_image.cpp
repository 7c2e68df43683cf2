/*
 * Renders the screen to a grey image and, while the cursor is on, turns over the bottom rows of
 * its cell. InvertCursor works on an image already rendered, so the cursor can change without
 * rendering again.
 */
#include "platform/sdl/displayed_image.hpp"

#include <algorithm>

#include "formats/cursor_look.hpp"

namespace twig {

PixelArea CursorCell(const Screen& screen) {
  const CursorPlace place = screen.Cursor();
  return {(std::min(place.column, Screen::kColumns) - 1) * Screen::kCellSize,
          (place.row - 1) * Screen::kCellSize, Screen::kCellSize, Screen::kCellSize};
}

void InvertCursor(const Screen& screen, ScreenImage& image) {
  const int rows = CursorLookOf(screen).rows;
  const std::uint8_t ink = InkOf(screen);
  const PixelArea cell = CursorCell(screen);
  const int bottom = cell.y + cell.height;
  for (int y = bottom - rows; y < bottom; ++y) {
    for (int x = cell.x; x < cell.x + cell.width; ++x) {
      std::uint8_t& level = image.grey[y * ScreenImage::kWidth + x];
      // Any lit level turns black, so a second call restores only pixels that were black or ink.
      level = level == 0 ? ink : 0;
    }
  }
}

ScreenImage DisplayedImage(const Screen& screen, bool cursor_on) {
  ScreenImage image = RenderScreen(screen);
  if (cursor_on) {
    InvertCursor(screen, image);
  }
  return image;
}

}  // namespace twig
