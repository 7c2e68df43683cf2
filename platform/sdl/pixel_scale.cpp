#include "platform/sdl/pixel_scale.hpp"

#include <cmath>

#include "console/screen.hpp"

namespace twig {

namespace {

constexpr double kPixelShape = 2.4;  // height over width of one pixel of the original display

// Shapes are compared on a logarithmic scale, so that twice too tall and twice too wide are
// equally far from the true shape.
double ShapeError(PixelScale scale) {
  return std::abs(std::log(static_cast<double>(scale.down) / scale.across / kPixelShape));
}

}  // namespace

PixelScale ChoosePixelScale(int width, int height) {
  PixelScale best;
  for (int across = 1; across * Screen::kWidth <= width; ++across) {
    for (int down = 1; down * Screen::kHeight <= height; ++down) {
      const PixelScale candidate{across, down};
      const double error = ShapeError(candidate);
      const double best_error = ShapeError(best);
      // Rounding would make an exact tie look like a small difference.
      const bool nearer = error < best_error - 1e-9;
      const bool as_near_and_larger =
          std::abs(error - best_error) <= 1e-9 && across * down > best.across * best.down;
      if (nearer || as_near_and_larger) {
        best = candidate;
      }
    }
  }
  return best;
}

ScreenPlacement PlaceScreen(int width, int height) {
  const PixelScale scale = ChoosePixelScale(width, height);
  const int screen_width = Screen::kWidth * scale.across;
  const int screen_height = Screen::kHeight * scale.down;
  return {(width - screen_width) / 2, (height - screen_height) / 2, screen_width, screen_height};
}

}  // namespace twig
