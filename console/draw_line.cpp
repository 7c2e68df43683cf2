#include "console/draw_line.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace twig {

namespace {

// Clipping runs in 64 bits: end points of 16-bit lines differ by up to 65535 along an axis, and
// the rounding step multiplies two such differences.
using Wide = std::int64_t;

struct Point {
  Wide x = 0;
  Wide y = 0;
};

constexpr Wide kLastColumn = Screen::kWidth - 1;
constexpr Wide kLastRow = Screen::kHeight - 1;

enum Outcode : unsigned {
  kOnScreen = 0,
  kLeft = 1,
  kRight = 2,
  kAbove = 4,
  kBelow = 8,
};

unsigned OutcodeOf(Point point) {
  unsigned code = kOnScreen;
  if (point.x < 0) {
    code |= kLeft;
  } else if (point.x > kLastColumn) {
    code |= kRight;
  }
  if (point.y < 0) {
    code |= kAbove;
  } else if (point.y > kLastRow) {
    code |= kBelow;
  }
  return code;
}

// Rounds down, unlike /: C++20 shifts a negative value arithmetically.
Wide HalvedDown(Wide value) { return value >> 1; }

// numerator × extent / divisor rounded to the nearest integer, halves away from zero. The whole
// quotient is taken first so that only the remainder is scaled and rounded.
Wide Offset(Wide numerator, Wide extent, Wide divisor) {
  if (numerator == 0) {
    return 0;
  }
  const Wide quotient = numerator / divisor;
  const Wide remainder = numerator - quotient * divisor;
  const Wide twice_fraction = 2 * remainder * extent / divisor;
  const Wide rounded =
      twice_fraction >= 0 ? HalvedDown(twice_fraction + 1) : HalvedDown(twice_fraction);
  return quotient * extent + rounded;
}

// The divisors below never vanish: the other point does not share the flag being cleared, so it
// lies strictly on the far side of the moved point along that axis.
void MoveOntoColumn(Point& moved, Point other, Wide column) {
  moved.y += Offset(other.y - moved.y, column - moved.x, other.x - moved.x);
  moved.x = column;
}

void MoveOntoRow(Point& moved, Point other, Wide row) {
  moved.x += Offset(other.x - moved.x, row - moved.y, other.y - moved.y);
  moved.y = row;
}

void MoveOntoFirstBoundary(Point& moved, Point other, unsigned code) {
  if ((code & kLeft) != 0) {
    MoveOntoColumn(moved, other, 0);
  } else if ((code & kRight) != 0) {
    MoveOntoColumn(moved, other, kLastColumn);
  } else if ((code & kAbove) != 0) {
    MoveOntoRow(moved, other, 0);
  } else {
    MoveOntoRow(moved, other, kLastRow);
  }
}

// A move lands between the moved point and the other one, so it clears the flag it was made for
// and can only raise a flag the other point shares, which ends the clipping. Each point is
// therefore moved at most twice; the bound only guards that reasoning.
constexpr int kMostMoves = 4;

// False when nothing of the line is on the screen.
bool ClipToScreen(Point& first, Point& second) {
  for (int moves = 0;; ++moves) {
    const unsigned first_code = OutcodeOf(first);
    const unsigned second_code = OutcodeOf(second);
    if ((first_code | second_code) == kOnScreen) {
      return true;
    }
    if ((first_code & second_code) != 0 || moves == kMostMoves) {
      return false;
    }
    if (first_code != kOnScreen) {
      MoveOntoFirstBoundary(first, second, first_code);
    } else {
      MoveOntoFirstBoundary(second, first, second_code);
    }
  }
}

// Calls plot(j, floor((4 × minor × j + 3 × major) / (4 × major))) for j = 0..major, for
// 0 ≤ minor ≤ major and major > 0, keeping the remainder instead of dividing: the minor step is
// taken once the exact line is a quarter of a pixel past the current row or column.
template <typename Plot>
void WalkMajorAxis(int major, int minor, Plot plot) {
  const int whole = 4 * major;
  int remainder = 3 * major;
  int minor_offset = 0;
  for (int j = 0; j <= major; ++j) {
    plot(j, minor_offset);
    remainder += 4 * minor;
    if (remainder >= whole) {
      remainder -= whole;
      ++minor_offset;
    }
  }
}

void DrawRun(Screen& screen, int x1, int x2, int y, bool on) {
  const auto [from, to] = std::minmax(x1, x2);
  for (int x = from; x <= to; ++x) {
    screen.SetPixel(x, y, on);
  }
}

// Both points lie on the screen, so every pixel between them does too.
void DrawOnScreen(Screen& screen, Point first, Point second, bool on) {
  if (first.y == second.y) {
    DrawRun(screen, static_cast<int>(first.x), static_cast<int>(second.x),
            static_cast<int>(first.y), on);
    return;
  }
  const auto [start, end] =
      first.x <= second.x ? std::pair(first, second) : std::pair(second, first);
  const int start_x = static_cast<int>(start.x);
  const int start_y = static_cast<int>(start.y);
  const int dx = static_cast<int>(end.x - start.x);
  const int dy = static_cast<int>(std::abs(end.y - start.y));
  const int y_step = end.y > start.y ? 1 : -1;
  if (dy < dx) {
    WalkMajorAxis(dx, dy, [&](int j, int offset) {
      screen.SetPixel(start_x + j, start_y + y_step * offset, on);
    });
  } else {
    WalkMajorAxis(dy, dx, [&](int j, int offset) {
      screen.SetPixel(start_x + offset, start_y + y_step * j, on);
    });
  }
}

bool DrawsOn(std::optional<Integer> colour) {
  constexpr Integer kForeground = 1;
  return (colour.value_or(kForeground).Value() & 0xFF) != 0;
}

}  // namespace

void DrawLine(Screen& screen, Integer x1, Integer y1, Integer x2, Integer y2,
              std::optional<Integer> colour) {
  Point first{x1.Value(), y1.Value()};
  Point second{x2.Value(), y2.Value()};
  if (ClipToScreen(first, second)) {
    DrawOnScreen(screen, first, second, DrawsOn(colour));
  }
}

void DrawLine(Screen& screen, Integer x1, Integer y1, RealPoint end,
              std::optional<Integer> colour) {
  const Integer rounded_x2 = RoundToInteger(end.x);
  const Integer rounded_y2 = RoundToInteger(end.y);
  DrawLine(screen, x1, y1, rounded_x2, rounded_y2, colour);
}

}  // namespace twig
