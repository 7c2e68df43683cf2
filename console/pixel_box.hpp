#pragma once

#include "console/screen.hpp"

namespace twig {

// A box of pixels, its edges included.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr PixelBox WholeScreen() {
    return {0, 0, Screen::kWidth - 1, Screen::kHeight - 1};
  }

  constexpr PixelBox MovedBy(int dx, int dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }

  // Whether every pixel of the box is a pixel of the screen.
  constexpr bool LiesOnScreen() const {
    return left >= 0 && right < Screen::kWidth && top >= 0 && bottom < Screen::kHeight;
  }
};

}  // namespace twig
