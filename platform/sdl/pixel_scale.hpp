#pragma once

#include <cstdint>

namespace twig {

// How many window pixels one screen pixel covers, across and down.
struct PixelScale {
  int across = 1;
  int down = 1;

  friend bool operator==(const PixelScale&, const PixelScale&) = default;
};

// A whole-pixel position, in the window or on the screen. (The drawing's PixelPoint is the
// 16-bit pixel a real end point is brought to: another type, so another name.)
struct PixelPosition {
  int x = 0;
  int y = 0;

  friend bool operator==(const PixelPosition&, const PixelPosition&) = default;
};

// A rectangle of pixels: its top left corner and its size.
struct PixelArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

// Sharp: the picture fills the largest 4 : 3 rectangle that fits the window, at a whole-number
// scale where one fits that closely, otherwise sharply scaled. Integer: only whole-number scales.
enum class Scaling : std::uint8_t { Sharp, Integer };

// The whole-number scale whose pixel shape comes nearest to the original display's, a pixel 2.4
// times taller than wide, among those at which the 640 × 200 screen fits in width × height; of two
// equally near, the larger. 1 × 1 when nothing larger fits.
PixelScale ChoosePixelScale(int width, int height);

// Where the picture of the screen lies in a window of width × height, centred, black around it.
PixelArea PlacePicture(int width, int height, Scaling scaling);

}  // namespace twig
