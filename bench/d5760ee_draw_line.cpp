#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "bench/d5760ee_brood.hpp"

// That commit's line writer, as it stood.
namespace twig::bench::d5760ee {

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

// Clipped coordinates are never negative; saying so spares SetPixel's division and remainder by
// 8 their fix-ups for negative values, in the innermost loop of every picture.
template <bool kOn>
void Plot(Screen& screen, int x, int y) {
  if (x < 0 || y < 0) {
    __builtin_unreachable();
  }
  screen.SetPixel(x, y, kOn);
}

// A walk along a line, pixel by pixel, from the end point with the smaller x. Step j sets the
// pixel j along the major axis and floor((4 × minor × j + 3 × major) / (4 × major)) along the
// other, for 0 ≤ minor ≤ major and major > 0: the minor coordinate moves once the exact line is a
// quarter of a pixel past it. The remainder is kept instead of dividing.
template <bool kAlongX>
class LineWalk {
 public:
  LineWalk(int start_x, int start_y, int major, int minor, int y_step)
      : whole_(4 * major),
        step_(4 * minor),
        y_step_(y_step),
        remainder_(3 * major),
        x_(start_x),
        y_(start_y) {}

  // The walk as it stands at step j.
  LineWalk(int start_x, int start_y, int major, int minor, int y_step, int j)
      : LineWalk(start_x, start_y, major, minor, y_step) {
    const int sum = remainder_ + step_ * j;
    const int offset = sum / whole_;
    remainder_ = sum % whole_;
    x_ += kAlongX ? j : offset;
    y_ += y_step * (kAlongX ? offset : j);
  }

  int X() const { return x_; }
  int Y() const { return y_; }

  void Advance() {
    kAlongX ? ++x_ : y_ += y_step_;
    remainder_ += step_;
    if (remainder_ >= whole_) {
      remainder_ -= whole_;
      kAlongX ? y_ += y_step_ : ++x_;
    }
  }

 private:
  int whole_;
  int step_;
  int y_step_;
  int remainder_;
  int x_;
  int y_;
};

// Neighbouring pixels share a byte, and each write of a byte waits for the one before it, so a
// long line is walked in two halves side by side, keeping two such waits in flight. The pixels of
// one line all get the same colour, so the order in which they are set changes nothing.
constexpr int kShortestSplitLine = 24;

template <bool kOn, bool kAlongX>
void Walk(Screen& screen, int start_x, int start_y, int major, int minor, int y_step) {
  LineWalk<kAlongX> first(start_x, start_y, major, minor, y_step);
  if (major < kShortestSplitLine) {
    for (int j = 0; j <= major; ++j) {
      Plot<kOn>(screen, first.X(), first.Y());
      first.Advance();
    }
    return;
  }
  const int half = (major + 1) / 2;
  LineWalk<kAlongX> second(start_x, start_y, major, minor, y_step, half);
  for (int j = 0; j < half; ++j) {
    Plot<kOn>(screen, first.X(), first.Y());
    Plot<kOn>(screen, second.X(), second.Y());
    first.Advance();
    second.Advance();
  }
  if (2 * half == major) {
    Plot<kOn>(screen, second.X(), second.Y());
  }
}

template <bool kOn>
void DrawRun(Screen& screen, int x1, int x2, int y) {
  const auto [from, to] = std::minmax(x1, x2);
  const int half = (to - from + 1) / 2;
  for (int x = from; x < from + half; ++x) {
    Plot<kOn>(screen, x, y);
    Plot<kOn>(screen, x + half, y);
  }
  if (2 * half < to - from + 1) {
    Plot<kOn>(screen, to, y);
  }
}

// Both points lie on the screen, so every pixel between them does too.
template <bool kOn>
void DrawOnScreen(Screen& screen, Point first, Point second) {
  if (first.y == second.y) {
    DrawRun<kOn>(screen, static_cast<int>(first.x), static_cast<int>(second.x),
                 static_cast<int>(first.y));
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
    Walk<kOn, true>(screen, start_x, start_y, dx, dy, y_step);
  } else {
    Walk<kOn, false>(screen, start_x, start_y, dy, dx, y_step);
  }
}

bool DrawsOn(std::optional<Integer> colour) { return !colour || (colour->Value() & 0xFF) != 0; }

}  // namespace

void DrawLine(Screen& screen, Integer x1, Integer y1, Integer x2, Integer y2,
              std::optional<Integer> colour) {
  Point first{x1.Value(), y1.Value()};
  Point second{x2.Value(), y2.Value()};
  if (ClipToScreen(first, second)) {
    if (DrawsOn(colour)) {
      DrawOnScreen<true>(screen, first, second);
    } else {
      DrawOnScreen<false>(screen, first, second);
    }
  }
}

}  // namespace twig::bench::d5760ee
