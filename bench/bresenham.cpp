#include "bench/bresenham.hpp"

#include <cstdlib>
#include <utility>

#include "console/draw_line.hpp"

namespace twig::bench {

namespace {

void Plot(Bitmap& bitmap, int x, int y) {
  bitmap[static_cast<std::size_t>(y * Screen::kBytesPerRow + x / 8)] |=
      static_cast<std::uint8_t>(0x80 >> (x % 8));
}

void DrawOne(Bitmap& bitmap, ClippedLine line) {
  if (line.x1 > line.x2) {
    line = {line.x2, line.y2, line.x1, line.y1};
  }
  const int dx = line.x2 - line.x1;
  const int dy = std::abs(line.y2 - line.y1);
  const int y_step = line.y2 > line.y1 ? 1 : -1;
  const bool along_x = dy < dx;
  const int major = along_x ? dx : dy;
  const int minor = along_x ? dy : dx;
  // The error starts three quarters of the way along, so the minor axis moves a quarter of a
  // pixel after the exact line has crossed the pixel boundary.
  int error = 3 * major;
  int x = line.x1;
  int y = line.y1;
  for (int j = 0; j <= major; ++j) {
    Plot(bitmap, x, y);
    along_x ? ++x : y += y_step;
    error += 4 * minor;
    if (error >= 4 * major) {
      error -= 4 * major;
      along_x ? y += y_step : ++x;
    }
  }
}

}  // namespace

void DrawBresenham(Bitmap& bitmap, const std::vector<DrawnLine>& lines) {
  for (const DrawnLine& line : lines) {
    if (const auto clipped = ClipToScreen(line.x1, line.y1, line.x2, line.y2)) {
      DrawOne(bitmap, *clipped);
    }
  }
}

}  // namespace twig::bench
