#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "console/integer.hpp"
#include "console/real_arithmetic.hpp"
#include "console/screen.hpp"

namespace twig {

// Draws the line clipped to the screen. No colour means the foreground colour 1; a colour whose low
// eight bits are all zero turns the pixels off, any other turns them on. The caller checks for a
// break: this is the innermost loop of every picture.
void DrawLine(Screen& screen, Integer x1, Integer y1, Integer x2, Integer y2,
              std::optional<Integer> colour = std::nullopt);

// Rows of pixels packed as the screen's are, of any size: a picture larger than the screen.
struct PixelRows {
  std::uint8_t* bits;
  int bytes_per_row;

  int BytesPerRow() const { return bytes_per_row; }
  std::uint8_t* Row(int y) const { return bits + static_cast<std::ptrdiff_t>(y) * bytes_per_row; }
};

// Draws a lit line whose every pixel lies within the rows, with the pixels DrawLine gives it where
// it lies on the screen, moved by the same amount: the walk depends on nothing but the end points'
// difference.
void DrawWithinRows(PixelRows rows, int x1, int y1, int x2, int y2);

// The part of a line that lies on the screen, end points as DrawLine clips them; nothing when
// none of it does. For measuring other line drawers on the same pixels.
struct ClippedLine {
  int x1;
  int y1;
  int x2;
  int y2;
};
std::optional<ClippedLine> ClipToScreen(Integer x1, Integer y1, Integer x2, Integer y2);

// An end point given as single-precision reals. A struct of its own, so that integer arguments
// can never pick the real form of DrawLine by an implicit conversion.
struct RealPoint {
  Single x;
  Single y;
};

// The pixel a real end point is brought to: each coordinate rounded to the nearest integer, halves
// to even; a value that leaves the 16-bit range raises "Overflow".
struct PixelPoint {
  Integer x;
  Integer y;
};
PixelPoint PixelOf(RealPoint end);

// The magnified stem hands its far end over as reals, brought to pixels before anything is drawn.
void DrawLine(Screen& screen, Integer x1, Integer y1, RealPoint end,
              std::optional<Integer> colour = std::nullopt);

}  // namespace twig
