#include "platform/sdl/displayed_image.hpp"

#include <algorithm>

namespace twig {

namespace {

// How many of the cell's pixel rows, counted from its bottom, the cursor inverts.
int CursorRows(const Screen& screen) {
  switch (screen.Shape()) {
    case CursorShape::Hidden:
      return 0;
    case CursorShape::Insert:
      return Screen::kCellSize / 2;
    case CursorShape::Overwrite:
      return screen.Mode() == ScreenMode::Graphics ? Screen::kCellSize : 2;
  }
  return 0;
}

}  // namespace

ScreenImage DisplayedImage(const Screen& screen) {
  ScreenImage image = RenderScreen(screen);
  const int rows = CursorRows(screen);
  const std::uint8_t ink = InkOf(screen);
  // Past the end of a row the cursor stands in the last column.
  const CursorPlace place = screen.Cursor();
  const int left = (std::min(place.column, Screen::kColumns) - 1) * Screen::kCellSize;
  const int bottom = place.row * Screen::kCellSize;
  for (int y = bottom - rows; y < bottom; ++y) {
    for (int x = left; x < left + Screen::kCellSize; ++x) {
      std::uint8_t& level = image.grey[y * ScreenImage::kWidth + x];
      level = level == 0 ? ink : 0;
    }
  }
  return image;
}

}  // namespace twig
