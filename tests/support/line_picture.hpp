#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "console/draw_line.hpp"
#include "console/screen.hpp"

namespace twig::testing {

struct Line {
  int x1, y1, x2, y2;
};

// Individual 1 of the brood with the default genes, in the order it is drawn: the stem, then each
// branch before its mirror image, level by level.
inline const std::vector<Line> kDefaultBiomorphLines = {
    {50, 85, 50, 75}, {50, 75, 46, 67}, {50, 75, 54, 67}, {46, 67, 42, 59}, {54, 67, 58, 59},
    {46, 67, 53, 73}, {54, 67, 47, 73}, {42, 59, 38, 51}, {58, 59, 62, 51}, {42, 59, 49, 65},
    {58, 59, 51, 65}, {53, 73, 49, 65}, {47, 73, 51, 65}, {53, 73, 60, 79}, {47, 73, 40, 79}};

// The lines drawn one by one on a blank graphics screen.
inline Screen LinePicture(const std::vector<Line>& lines) {
  Screen screen;
  screen.SetMode(ScreenMode::Graphics);
  for (const Line& line : lines) {
    DrawLine(screen, line.x1, line.y1, line.x2, line.y2);
  }
  return screen;
}

inline void ExpectSamePixels(const Screen& actual, const Screen& expected) {
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      ASSERT_EQ(actual.Pixel(x, y), expected.Pixel(x, y)) << "at " << x << "," << y;
    }
  }
}

}  // namespace twig::testing
