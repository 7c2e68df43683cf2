#include "platform/sdl/pixel_scale.hpp"

#include <algorithm>
#include <cmath>

#include "console/screen.hpp"

namespace twig {

namespace {

constexpr double kPixelShape = 2.4;  // height over width of one pixel of the original display
// A whole-number scale is taken for the 4 : 3 picture where its shape and size are this near
// (2 × 5 is 4 % off the true shape).
constexpr double kWholeScaleTolerance = 0.05;

// Shapes are compared on a logarithmic scale, so that twice too tall and twice too wide are
// equally far from the true shape.
double ShapeError(PixelScale scale) {
  return std::abs(std::log(static_cast<double>(scale.down) / scale.across / kPixelShape));
}

PixelArea Centred(int width, int height, int picture_width, int picture_height) {
  return {(width - picture_width) / 2, (height - picture_height) / 2, picture_width,
          picture_height};
}

PixelArea AtScale(int width, int height, PixelScale scale) {
  return Centred(width, height, Screen::kWidth * scale.across, Screen::kHeight * scale.down);
}

// The largest 4 : 3 rectangle in the window, never smaller than the screen itself.
PixelArea FourByThree(int width, int height) {
  const int picture_width = std::max(Screen::kWidth, std::min(width, height * 4 / 3));
  return Centred(width, height, picture_width, picture_width * 3 / 4);
}

long Area(const PixelArea& area) { return static_cast<long>(area.width) * area.height; }

// Whether the whole-number scale fits the window and stands in closely for the 4 : 3 picture.
bool WholeScaleFits(PixelScale scale, int width, int height, const PixelArea& filled) {
  if (scale.across < 1 || scale.down < 1) {
    return false;
  }
  const PixelArea whole = AtScale(width, height, scale);
  return whole.width <= width && whole.height <= height &&
         ShapeError(scale) <= std::log(1 + kWholeScaleTolerance) &&
         static_cast<double>(Area(whole)) >=
             (1 - kWholeScaleTolerance) * static_cast<double>(Area(filled));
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

PixelArea PlacePicture(int width, int height, Scaling scaling) {
  if (scaling == Scaling::Integer) {
    return AtScale(width, height, ChoosePixelScale(width, height));
  }
  const PixelArea filled = FourByThree(width, height);
  const PixelScale nearest{
      static_cast<int>(std::lround(static_cast<double>(filled.width) / Screen::kWidth)),
      static_cast<int>(std::lround(static_cast<double>(filled.height) / Screen::kHeight))};
  return WholeScaleFits(nearest, width, height, filled) ? AtScale(width, height, nearest) : filled;
}

}  // namespace twig
