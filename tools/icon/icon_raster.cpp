/*
 * Paints the icon pixel by pixel from distances rather than by stroking lines. The distance from a
 * pixel's centre to the nearest line gives its grey, and the distance to the rounded square's edge
 * gives its alpha. Both go through Coverage, which turns a distance into a smooth step one pixel
 * wide.
 */
#include "icon_raster.hpp"

#include <algorithm>
#include <cmath>

#include "icon_look.hpp"

namespace twig {

namespace {

// Projects the point onto the line and clamps to its ends, which makes the ends round. A line of
// no length counts as a point.
double DistanceToLine(double x, double y, const IconLine& line) {
  const double dx = line.x2 - line.x1;
  const double dy = line.y2 - line.y1;
  const double length_squared = dx * dx + dy * dy;
  const double along =
      length_squared == 0
          ? 0
          : std::clamp(((x - line.x1) * dx + (y - line.y1) * dy) / length_squared, 0.0, 1.0);
  return std::hypot(x - (line.x1 + along * dx), y - (line.y1 + along * dy));
}

// How much of the pixel whose centre is at distance d (in pixels) from an edge lies inside it.
double Coverage(double inside_distance) { return std::clamp(inside_distance + 0.5, 0.0, 1.0); }

// Measures from the nearest point of an inner square, inset by the radius, whose corners are the
// centres of the rounding.
double RoundedSquareCoverage(double x, double y, int size) {
  const double radius = kIconCornerRadius * size;
  const double cx = std::clamp(x, radius, size - radius);
  const double cy = std::clamp(y, radius, size - radius);
  return Coverage(radius - std::hypot(x - cx, y - cy));
}

}  // namespace

// The one-pixel floor rules up to size 45: at 16 the width is 0.0625, at 256 it is 0.022.
double LineWidth(int size) { return std::max(1.0 / size, 0.022); }

std::vector<std::uint8_t> RasterizeIcon(const std::vector<IconLine>& lines, int size) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
  const double half_width = LineWidth(size) * size / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double px = x + 0.5;
      const double py = y + 0.5;
      // With no lines this stays huge, so ink is 0 and the pixel keeps the background grey.
      double nearest = 1e9;
      for (const IconLine& line : lines) {
        nearest = std::min(nearest, DistanceToLine(px / size, py / size, line) * size);
      }
      const double ink = Coverage(half_width - nearest);
      const auto grey = static_cast<std::uint8_t>(
          std::lround(kIconBackground + (kIconInk - kIconBackground) * ink));
      std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
      pixel[0] = pixel[1] = pixel[2] = grey;
      pixel[3] = static_cast<std::uint8_t>(std::lround(255 * RoundedSquareCoverage(px, py, size)));
    }
  }
  return pixels;
}

}  // namespace twig
