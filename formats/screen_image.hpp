#pragma once

#include <cstdint>
#include <vector>

#include "console/screen.hpp"

namespace twig {

// The screen as the user sees it, one grey level per pixel, rows from the top.
struct ScreenImage {
  static constexpr int kWidth = Screen::kWidth;
  static constexpr int kHeight = Screen::kHeight;
  std::vector<std::uint8_t> grey;  // kWidth * kHeight levels, 0 black .. 255 white
};

// The grey of a lit pixel: light grey on the text screen, white on the graphics screen.
std::uint8_t InkOf(const Screen& screen);

// Which pixels are lit, packed as the screen's own bitmap (eight to a byte, leftmost in the top
// bit). The text screen keeps no bitmap, so its cells are drawn with the 8 × 8 glyphs.
std::vector<std::uint8_t> PackedPixelsOn(const Screen& screen);

// White on black for the graphics screen, light grey on black for the text screen. The input
// cursor is left out: it belongs to the live display, not to the screen's contents.
ScreenImage RenderScreen(const Screen& screen);

}  // namespace twig
