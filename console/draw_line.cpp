#include "console/draw_line.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// The screen's rows, whose width the compiler knows: the walks take rows of either kind.
struct ScreenRows {
  std::uint8_t* bits;

  static constexpr int BytesPerRow() { return Screen::kBytesPerRow; }
  std::uint8_t* Row(int y) const { return bits + y * Screen::kBytesPerRow; }
};

template <bool kOn>
void Apply(std::uint8_t& byte, unsigned mask) {
  byte = static_cast<std::uint8_t>(kOn ? byte | mask : byte & ~mask);
}

// A walk along a line, pixel by pixel, from the end point with the smaller x. Step j sets the
// pixel j along the major axis and floor((4 × minor × j + 3 × major) / (4 × major)) along the
// other, for 0 ≤ minor ≤ major and major > 0: the minor coordinate moves once the exact line is a
// quarter of a pixel past it. The remainder is kept instead of dividing, and the pixel as its byte
// and bit, so that a step moves a pointer or shifts a mask.
template <bool kAlongX, typename Rows>
class LineWalk {
 public:
  // The walk as it stands at step j.
  LineWalk(Rows rows, int start_x, int start_y, int major, int minor, int y_step, int j)
      : whole_(4 * major), step_(4 * minor), row_step_(y_step * rows.BytesPerRow()) {
    // Most lines start at step 0, which needs no division: a division costs more than a short
    // line's pixels.
    const int sum = 3 * major + step_ * j;
    const int offset = j == 0 ? 0 : sum / whole_;
    remainder_ = j == 0 ? sum : sum % whole_;
    const int x = start_x + (kAlongX ? j : offset);
    const int y = start_y + y_step * (kAlongX ? offset : j);
    if (x < 0 || y < 0) {
      __builtin_unreachable();  // clipped coordinates; spares the division its sign fix-ups
    }
    byte_ = rows.Row(y) + x / 8;
    mask_ = 0x80u >> (x % 8);
  }

  template <bool kOn>
  void Set() const {
    Apply<kOn>(*byte_, mask_);
  }

  // Never past the line's last pixel, so the pointer stays within the rows.
  void Advance() {
    kAlongX ? Right() : Down();
    remainder_ += step_;
    if (remainder_ >= whole_) {
      remainder_ -= whole_;
      kAlongX ? Down() : Right();
    }
  }

 private:
  void Right() {
    mask_ >>= 1;
    if (mask_ == 0) {
      mask_ = 0x80u;
      ++byte_;
    }
  }
  void Down() { byte_ += row_step_; }

  int whole_;
  int step_;
  int row_step_;
  int remainder_ = 0;
  std::uint8_t* byte_ = nullptr;
  unsigned mask_ = 0;
};

// Neighbouring pixels share a byte, and each write of a byte waits for the one before it, so a
// long line is walked in two halves side by side, keeping two such waits in flight. The pixels of
// one line all get the same colour, so the order in which they are set changes nothing.
constexpr int kShortestSplitLine = 24;

template <bool kOn, bool kAlongX, typename Rows>
void Walk(Rows rows, int start_x, int start_y, int major, int minor, int y_step) {
  LineWalk<kAlongX, Rows> first(rows, start_x, start_y, major, minor, y_step, 0);
  if (major < kShortestSplitLine) {
    for (int j = 0;; ++j) {
      first.template Set<kOn>();
      if (j == major) {
        return;
      }
      first.Advance();
    }
  }
  const int half = (major + 1) / 2;
  LineWalk<kAlongX, Rows> second(rows, start_x, start_y, major, minor, y_step, half);
  for (int j = 1;; ++j) {
    first.template Set<kOn>();
    second.template Set<kOn>();
    if (j == half) {
      break;
    }
    first.Advance();
    second.Advance();
  }
  if (2 * half == major) {
    second.Advance();
    second.template Set<kOn>();
  }
}

// Pixels from..to of a row, a byte at a time: the bytes at either end through a mask, the bytes
// between them whole. Most runs of a sloping line lie within two neighbouring bytes, and where
// within them is as good as random; so such a run is set through one 16-bit mask split over the
// two, with no branch to guess, and only longer runs pay for filling the bytes between.
template <bool kOn>
inline void SetRun(std::uint8_t* row, int bytes_per_row, int from, int to) {
  if (from < 0) {
    __builtin_unreachable();
  }
  const int first_byte = from / 8;
  const int last_byte = to / 8;
  if (last_byte - first_byte <= 1 && first_byte < bytes_per_row - 1) {
    const unsigned pair_mask = 0xFFFFu >> (from % 8) & 0xFFFFu << (15 - (to - 8 * first_byte));
    Apply<kOn>(row[first_byte], pair_mask >> 8 & 0xFFu);
    Apply<kOn>(row[first_byte + 1], pair_mask & 0xFFu);
    return;
  }
  const unsigned first_mask = 0xFFu >> (from % 8);
  const unsigned last_mask = 0xFFu << (7 - to % 8) & 0xFFu;
  if (first_byte == last_byte) {
    Apply<kOn>(row[first_byte], first_mask & last_mask);
    return;
  }
  Apply<kOn>(row[first_byte], first_mask);
  std::fill(row + first_byte + 1, row + last_byte, kOn ? 0xFF : 0x00);
  Apply<kOn>(row[last_byte], last_mask);
}

// A run that fits in the four bytes from its first pixel's byte, whatever that pixel's place in
// the byte, is set through one 32-bit word of them: one write instead of one a byte.
constexpr int kWindowBytes = 4;
constexpr int kLongestWindowRun = 8 * kWindowBytes - 7;

// The word's first byte holds its leftmost pixels, as the screen's bytes do.
inline std::uint32_t InMemoryOrder(std::uint32_t bits) {
  if constexpr (std::endian::native == std::endian::little) {
    return __builtin_bswap32(bits);
  } else {
    return bits;
  }
}

// The leftmost length pixels of a window, 1 ≤ length ≤ 32, as they stand before the move to the
// run's first pixel.
inline std::uint32_t WindowOnes(int length) {
  return static_cast<std::uint32_t>(~std::uint64_t{0} << (64 - length) >> 32);
}

// A run's pixels, as WindowOnes gives them, from pixel from of the row, through the four bytes from
// that pixel's byte.
template <bool kOn>
inline void SetWindow(std::uint8_t* row, int from, std::uint32_t ones) {
  if (from < 0) {
    __builtin_unreachable();
  }
  std::uint8_t* window = row + from / 8;
  const std::uint32_t bits = InMemoryOrder(ones >> (from % 8));
  std::uint32_t word = 0;
  std::memcpy(&word, window, sizeof word);
  word = kOn ? word | bits : word & ~bits;
  std::memcpy(window, &word, sizeof word);
}

// Runs of at most kLongestWindowRun pixels, each through SetWindow where its window lies within
// the row.
template <bool kOn>
class ShortRuns {
 public:
  explicit ShortRuns(int bytes_per_row)
      : bytes_per_row_(bytes_per_row), last_window_pixel_(8 * (bytes_per_row - kWindowBytes) + 7) {}

  void Set(std::uint8_t* row, int from, int length, std::uint32_t ones) const {
    if (from <= last_window_pixel_) {
      SetWindow<kOn>(row, from, ones);
    } else {
      SetRun<kOn>(row, bytes_per_row_, from, from + length - 1);
    }
  }
  void Set(std::uint8_t* row, int from, int length) const {
    Set(row, from, length, WindowOnes(length));
  }
  static std::uint32_t Ones(int length) { return WindowOnes(length); }
  // The last pixel to which runs of at least shortest pixels ending by end_x can be set without
  // the test of their window.
  int UncheckedEnd(int end_x, int shortest) const {
    return std::min(end_x, last_window_pixel_ + shortest);
  }
  void SetUnchecked(std::uint8_t* row, int from, int /*length*/, std::uint32_t ones) const {
    SetWindow<kOn>(row, from, ones);
  }

 private:
  int bytes_per_row_;
  int last_window_pixel_;
};

// Runs of any length, a byte at a time.
template <bool kOn>
class LongRuns {
 public:
  explicit LongRuns(int bytes_per_row) : bytes_per_row_(bytes_per_row) {}

  void Set(std::uint8_t* row, int from, int length, std::uint32_t /*ones*/) const {
    Set(row, from, length);
  }
  void Set(std::uint8_t* row, int from, int length) const {
    SetRun<kOn>(row, bytes_per_row_, from, from + length - 1);
  }
  static std::uint32_t Ones(int /*length*/) { return 0; }
  static int UncheckedEnd(int end_x, int /*shortest*/) { return end_x; }
  void SetUnchecked(std::uint8_t* row, int from, int length, std::uint32_t ones) const {
    Set(row, from, length, ones);
  }

 private:
  int bytes_per_row_;
};

// The runs of a line flatter than a diagonal along its rows, the first and the last given: the
// walk's remainder, kept below 4 × major, moves the row on once it reaches 4 × major, so that after
// the first run each run is q or q + 1 pixels long, q being how many times 4 × minor goes into
// 4 × major. Which of the two is one test of the remainder, with no branch to guess.
struct Runs {
  int first;
  int shortest;
  int whole;  // 4 × major
  int step;   // 4 × minor
};

template <typename Setter, typename Rows>
void WalkRuns(Rows rows, int x, int y, int end_x, int y_step, Runs runs) {
  const Setter setter(rows.BytesPerRow());
  const std::ptrdiff_t row_step = static_cast<std::ptrdiff_t>(y_step) * rows.BytesPerRow();
  std::uint8_t* row = rows.Row(y);
  setter.Set(row, x, runs.first);
  int remainder = 3 * (runs.whole / 4) + runs.first * runs.step - runs.whole;
  x += runs.first;
  row += row_step;
  const int short_fall = runs.shortest * runs.step - runs.whole;  // never positive
  const std::uint32_t short_ones = Setter::Ones(runs.shortest);
  const std::uint32_t long_ones = Setter::Ones(runs.shortest + 1);
  bool longer = false;
  int run = 0;
  const auto next_run = [&] {
    const int after_shortest = remainder + short_fall;
    longer = after_shortest < 0;
    run = runs.shortest + (longer ? 1 : 0);
    remainder = longer ? after_shortest + runs.step : after_shortest;
  };
  // The runs that need no test of where they lie come first, in a loop of their own.
  const int unchecked_end = setter.UncheckedEnd(end_x, runs.shortest);
  for (next_run(); x + run <= unchecked_end; next_run()) {
    setter.SetUnchecked(row, x, run, longer ? long_ones : short_ones);
    x += run;
    row += row_step;
  }
  for (; x + run <= end_x; next_run()) {
    setter.Set(row, x, run, longer ? long_ones : short_ones);
    x += run;
    row += row_step;
  }
  setter.Set(row, x, end_x - x + 1);
}

// A line flatter than a diagonal, from its left end, as the runs of pixels it sets along each row,
// with the pixels of the walk above. Where it is steeper than half a diagonal every run is one or
// two pixels and the first is one, which takes no division to know.
template <bool kOn, typename Rows>
void WalkRows(Rows rows, int start_x, int start_y, int major, int minor, int y_step) {
  const int end_x = start_x + major;
  if (minor == 0) {
    SetRun<kOn>(rows.Row(start_y), rows.BytesPerRow(), start_x, end_x);
    return;
  }
  const int whole = 4 * major;
  const int step = 4 * minor;
  const int shortest = 2 * minor > major ? 1 : whole / step;
  // ceil((4 × major − 3 × major) / step): the remainder starts at 3 × major.
  const int first = step >= major ? 1 : (major + step - 1) / step;
  const Runs runs{first, shortest, whole, step};
  if (shortest < kLongestWindowRun) {
    WalkRuns<ShortRuns<kOn>>(rows, start_x, start_y, end_x, y_step, runs);
  } else {
    WalkRuns<LongRuns<kOn>>(rows, start_x, start_y, end_x, y_step, runs);
  }
}

constexpr int kShortestRunLine = 12;

// Both points lie within the rows, so every pixel between them does too.
template <bool kOn, typename Rows>
void DrawWithin(Rows rows, Point first, Point second) {
  const auto [start, end] =
      first.x <= second.x ? std::pair(first, second) : std::pair(second, first);
  const int start_x = static_cast<int>(start.x);
  const int start_y = static_cast<int>(start.y);
  const int dx = static_cast<int>(end.x - start.x);
  const int dy = static_cast<int>(std::abs(end.y - start.y));
  const int y_step = end.y > start.y ? 1 : -1;
  // Short flat lines, whose runs cost two divisions to find, are set faster one pixel at a time.
  if (2 * dy <= dx && dx >= kShortestRunLine) {
    WalkRows<kOn>(rows, start_x, start_y, dx, dy, y_step);
  } else if (dy < dx) {
    Walk<kOn, true>(rows, start_x, start_y, dx, dy, y_step);
  } else {
    Walk<kOn, false>(rows, start_x, start_y, dy, dx, y_step);
  }
}

bool DrawsOn(std::optional<Integer> colour) { return !colour || (colour->Value() & 0xFF) != 0; }

}  // namespace

void DrawLine(Screen& screen, Integer x1, Integer y1, Integer x2, Integer y2,
              std::optional<Integer> colour) {
  Point first{x1.Value(), y1.Value()};
  Point second{x2.Value(), y2.Value()};
  // Most lines of a picture lie on the screen, which two outcodes settle without the loop.
  if ((OutcodeOf(first) | OutcodeOf(second)) == kOnScreen || ClipToScreen(first, second)) {
    const ScreenRows rows{screen.PixelRow(0)};
    if (DrawsOn(colour)) {
      DrawWithin<true>(rows, first, second);
    } else {
      DrawWithin<false>(rows, first, second);
    }
  }
}

void DrawWithinRows(PixelRows rows, int x1, int y1, int x2, int y2) {
  DrawWithin<true>(rows, {x1, y1}, {x2, y2});
}

std::optional<ClippedLine> ClipToScreen(Integer x1, Integer y1, Integer x2, Integer y2) {
  Point first{x1.Value(), y1.Value()};
  Point second{x2.Value(), y2.Value()};
  if (!ClipToScreen(first, second)) {
    return std::nullopt;
  }
  return ClippedLine{static_cast<int>(first.x), static_cast<int>(first.y),
                     static_cast<int>(second.x), static_cast<int>(second.y)};
}

PixelPoint PixelOf(RealPoint end) {
  const Integer x = RoundToInteger(end.x);
  const Integer y = RoundToInteger(end.y);
  return {x, y};
}

void DrawLine(Screen& screen, Integer x1, Integer y1, RealPoint end,
              std::optional<Integer> colour) {
  const PixelPoint pixel = PixelOf(end);
  DrawLine(screen, x1, y1, pixel.x, pixel.y, colour);
}

}  // namespace twig
