#pragma once

namespace twig {

// A pixel of the original display is 12 units tall for every 5 units of width (1 : 2.4), which
// is what shows the 640 × 200 screen in 4 : 3 proportions. Pictures that keep the screen's own
// pixels record this shape so that viewers can restore it.
struct DisplayPixelShape {
  static constexpr int kHeightParts = 12;
  static constexpr int kWidthParts = 5;
};

}  // namespace twig
