/*
 * Builds the list from one engine with a fixed seed, taking the four kinds in turn until there are
 * 1024 of each, 4096 in all. Two of the kinds draw again until a line fits, so a change to one
 * kind, or to the order of the calls, shifts the lines that come after it. Within a line the
 * braces fix the order of the draws, left to right.
 */
#include "bench/random_lines.hpp"

#include <algorithm>
#include <cstdint>
#include <random>

#include "console/draw_line.hpp"

namespace twig::bench {

namespace {

constexpr int kLinesOfEachKind = 1024;

class LineMaker {
 public:
  DrawnLine OnScreen() {
    return {Between(0, 639), Between(0, 199), Between(0, 639), Between(0, 199)};
  }

  // The second point comes from a field three screens wide and three high, and both points are
  // drawn again until it lies outside the screen.
  DrawnLine CrossingAnEdge() {
    for (;;) {
      const DrawnLine line{Between(0, 639), Between(0, 199), Between(-640, 1279),
                           Between(-200, 399)};
      if (line.x2 < 0 || line.x2 > 639 || line.y2 < 0 || line.y2 > 199) {
        return line;
      }
    }
  }

  // Around the screen, both points off it; some pass a corner so that clipping must move them
  // before it finds that nothing is left.
  DrawnLine OffScreen() {
    for (;;) {
      const DrawnLine line{Between(-640, 1279), Between(-200, 399), Between(-640, 1279),
                           Between(-200, 399)};
      if (DrawsNothing(line)) {
        return line;
      }
    }
  }

  DrawnLine Anywhere() {
    return {Between(Integer::kMin, Integer::kMax), Between(Integer::kMin, Integer::kMax),
            Between(Integer::kMin, Integer::kMax), Between(Integer::kMin, Integer::kMax)};
  }

 private:
  Integer Between(long long low, long long high) {
    return Integer(std::uniform_int_distribution<long long>(low, high)(engine_));
  }

  // Judged by drawing, as the end points do not settle it: a line from (-10, 100) to (700, 100)
  // has both off the screen and still crosses it.
  bool DrawsNothing(const DrawnLine& line) {
    DrawLine(scratch_, line.x1, line.y1, line.x2, line.y2);
    bool nothing = true;
    for (int y = 0; y < Screen::kHeight && nothing; ++y) {
      const std::uint8_t* row = scratch_.PixelRow(y);
      nothing =
          std::all_of(row, row + Screen::kBytesPerRow, [](std::uint8_t byte) { return byte == 0; });
    }
    // Blanks the scratch screen for the next line, whose scan would otherwise find these pixels.
    DrawLine(scratch_, line.x1, line.y1, line.x2, line.y2, Integer{0});
    return nothing;
  }

  std::mt19937 engine_{20240601};
  Screen scratch_;
};

}  // namespace

std::vector<DrawnLine> RandomLines() {
  LineMaker maker;
  std::vector<DrawnLine> lines;
  for (int i = 0; i < kLinesOfEachKind; ++i) {
    lines.push_back(maker.OnScreen());
    lines.push_back(maker.CrossingAnEdge());
    lines.push_back(maker.OffScreen());
    lines.push_back(maker.Anywhere());
  }
  return lines;
}

}  // namespace twig::bench
