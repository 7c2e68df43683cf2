#pragma once

namespace twig {

// How many window pixels one screen pixel covers, across and down.
struct PixelScale {
  int across = 1;
  int down = 1;

  friend bool operator==(const PixelScale&, const PixelScale&) = default;
};

// Where the screen lies in the window: its top left corner and its size, in window pixels.
struct ScreenPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const ScreenPlacement&, const ScreenPlacement&) = default;
};

// The whole-number scale whose pixel shape comes nearest to the original display's, a pixel 2.4
// times taller than wide, among those at which the 640 × 200 screen fits in width × height; of two
// equally near, the larger. 1 × 1 when nothing larger fits.
PixelScale ChoosePixelScale(int width, int height);

// The screen at the chosen scale, centred in a window of width × height, black around it.
ScreenPlacement PlaceScreen(int width, int height);

}  // namespace twig
