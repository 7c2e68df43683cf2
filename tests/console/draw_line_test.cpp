/*
 * Draws lines on blank or full screens and compares the pixels that changed with lists, with a
 * second statement of the drawing rule, or with another drawing. Lines on the screen are held to
 * RulePixels, clipped lines to the shorter line they should become, and random lines across the
 * 16-bit range to their distance from the exact line. The remaining tests cover the colour
 * argument and second points given as reals, which are rounded or refused before a pixel is set.
 */
#include "console/draw_line.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "console/runtime_failure.hpp"

namespace twig {
namespace {

using Pixel = std::pair<int, int>;  // x, y
using Pixels = std::vector<Pixel>;

// Plain int ends let the helpers compute without 16-bit overflow. Draw turns them into Integer, so
// they must be within -32768 to 32767 by then.
struct Line {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

void Draw(Screen& screen, Line line, std::optional<Integer> colour = std::nullopt) {
  DrawLine(screen, Integer(line.x1), Integer(line.y1), Integer(line.x2), Integer(line.y2), colour);
}

Line Reversed(Line line) { return {line.x2, line.y2, line.x1, line.y1}; }

// Sorted by x, then y. Whole bytes are skipped: the sweeps below scan thousands of screens.
Pixels PixelsWhere(const Screen& screen, bool on) {
  Pixels found;
  for (int y = 0; y < Screen::kHeight; ++y) {
    const std::uint8_t* row = screen.PixelRow(y);
    for (int byte = 0; byte < Screen::kBytesPerRow; ++byte) {
      // Skips a byte that holds no wanted pixel: 0x00 when looking for lit ones, 0xFF when looking
      // for unlit ones.
      if (row[byte] == (on ? 0x00 : 0xFF)) {
        continue;
      }
      for (int x = byte * 8; x < byte * 8 + 8; ++x) {
        if (screen.Pixel(x, y) == on) {
          found.emplace_back(x, y);
        }
      }
    }
  }
  // The scan runs row by row, so it finds pixels in order of y first. Expected lists are compared
  // element by element and need the same order, x first.
  std::sort(found.begin(), found.end());
  return found;
}

Pixels LitPixels(const Screen& screen) { return PixelsWhere(screen, true); }

Pixels LitPixelsOf(Line line) {
  Screen screen;
  Draw(screen, line);
  return LitPixels(screen);
}

// Both ends are included, and from_y must not exceed to_y or the column is empty. The result is
// already in the order PixelsWhere gives.
Pixels Column(int x, int from_y, int to_y) {
  Pixels column;
  for (int y = from_y; y <= to_y; ++y) {
    column.emplace_back(x, y);
  }
  return column;
}

// Only the bitmap is compared, so a difference in text cells or cursor goes unnoticed here.
bool SameBitmap(const Screen& a, const Screen& b) {
  for (int y = 0; y < Screen::kHeight; ++y) {
    if (std::memcmp(a.PixelRow(y), b.PixelRow(y), Screen::kBytesPerRow) != 0) {
      return false;
    }
  }
  return true;
}

// The quarter-pixel rule written out with its divisions, for lines on the screen.
Pixels RulePixels(Line line) {
  Pixels pixels;
  // Flat lines are handled apart, which also covers two equal points. Those would make dx and dy
  // both 0 and divide by zero below.
  if (line.y1 == line.y2) {
    for (int x = std::min(line.x1, line.x2); x <= std::max(line.x1, line.x2); ++x) {
      pixels.emplace_back(x, line.y1);
    }
  } else {
    // Going from left to right keeps dx from being negative, so the divisions below round down,
    // and both directions of a line give the same pixels.
    const Line ordered = line.x1 <= line.x2 ? line : Reversed(line);
    const int dx = ordered.x2 - ordered.x1;
    const int dy = std::abs(ordered.y2 - ordered.y1);
    const int step = ordered.y2 > ordered.y1 ? 1 : -1;
    if (dy < dx) {
      for (int j = 0; j <= dx; ++j) {
        // Moves to the next row once the exact line is a quarter pixel past the current one. For
        // (0,0)-(8,3) the offset is (12 * j + 24) / 32: 0 at j = 0, 1 at j = 1, 2 at j = 4 and 3
        // at j = 6.
        pixels.emplace_back(ordered.x1 + j, ordered.y1 + step * ((4 * dy * j + 3 * dx) / (4 * dx)));
      }
    } else {
      // Steep and diagonal lines step along y instead, so no row is left without a pixel. A
      // vertical line has dx = 0, and 3 * dy / (4 * dy) is 0, which keeps x in place.
      for (int j = 0; j <= dy; ++j) {
        pixels.emplace_back(ordered.x1 + (4 * dx * j + 3 * dy) / (4 * dy), ordered.y1 + step * j);
      }
    }
  }
  std::sort(pixels.begin(), pixels.end());
  return pixels;
}

struct PixelCase {
  const char* what;
  Line line;
  Pixels expected;
};

TEST(DrawLineTest, SetsThePixelsOfTheQuarterPixelRuleInEitherDirection) {
  const PixelCase cases[] = {
      {"shallow, one step", {0, 0, 4, 1}, {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {"shallow, three steps",
       {0, 0, 8, 3},
       {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 3}}},
      {"rising",
       {0, 3, 8, 0},
       {{0, 3}, {1, 2}, {2, 2}, {3, 2}, {4, 1}, {5, 1}, {6, 0}, {7, 0}, {8, 0}}},
      {"steep", {0, 0, 1, 4}, {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
      {"diagonal", {5, 5, 8, 2}, {{5, 5}, {6, 4}, {7, 3}, {8, 2}}},
      {"horizontal run", {3, 2, 0, 2}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
      {"stem of 40", {320, 125, 320, 85}, Column(320, 85, 125)},
      {"coincident points", {5, 7, 5, 7}, {{5, 7}}},
      {"last pixel", {639, 199, 639, 199}, {{639, 199}}},
  };
  for (const PixelCase& c : cases) {
    EXPECT_EQ(LitPixelsOf(c.line), c.expected) << c.what;
    EXPECT_EQ(LitPixelsOf(Reversed(c.line)), c.expected) << c.what << ", reversed";
  }
}

TEST(DrawLineTest, RandomLinesOnTheScreenFollowTheRuleWhicheverPointComesFirst) {
  // The fixed seed makes a failing line come up again on the next run.
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> any_x(0, Screen::kWidth - 1);
  std::uniform_int_distribution<int> any_y(0, Screen::kHeight - 1);
  std::uniform_int_distribution<int> nearby(-12, 12);
  for (int i = 0; i < 3000; ++i) {
    Line line{any_x(random), any_y(random), any_x(random), any_y(random)};
    if (i % 2 == 0) {  // short lines give the vertical, diagonal and one-pixel cases
      // The clamps keep the short line on the screen, as RulePixels knows nothing of clipping.
      line.x2 = std::clamp(line.x1 + nearby(random), 0, Screen::kWidth - 1);
      line.y2 = std::clamp(line.y1 + nearby(random), 0, Screen::kHeight - 1);
    }
    Screen forward;
    Screen backward;
    Draw(forward, line);
    Draw(backward, Reversed(line));
    ASSERT_TRUE(SameBitmap(forward, backward))
        << "(" << line.x1 << "," << line.y1 << ")-(" << line.x2 << "," << line.y2 << ")";
    ASSERT_EQ(LitPixels(forward), RulePixels(line))
        << "(" << line.x1 << "," << line.y1 << ")-(" << line.x2 << "," << line.y2 << ")";
  }
}

// Flat lines are set a run of pixels at a time, so their runs begin and end at every place in a
// byte and span one, two or many bytes, at both ends of a row; lit on a blank screen and unlit on
// a full one.
TEST(DrawLineTest, FlatLinesFollowTheRuleAcrossEveryByteBoundary) {
  Screen full;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      full.SetPixel(x, y, true);
    }
  }
  for (int inset = 0; inset < 16; ++inset) {
    for (int dx = 0; dx <= 40; ++dx) {
      // The first start places the left end inset pixels from the left edge, the second places the
      // right end inset pixels from the right edge. Sixteen insets cover every place within a byte
      // twice.
      for (const int x1 : {inset, Screen::kWidth - 1 - inset - dx}) {
        for (const int dy : {0, 1, 2, 3, dx / 3, dx / 2, -1, -dx / 2}) {
          const Line line{x1, 100, x1 + dx, 100 + dy};
          Screen lit;
          Draw(lit, line);
          Screen unlit = full;
          // Colour 0 turns pixels off, so on the full screen the line shows as the unlit pixels.
          Draw(unlit, line, 0);
          ASSERT_EQ(LitPixels(lit), RulePixels(line)) << x1 << " " << dx << " " << dy;
          ASSERT_EQ(PixelsWhere(unlit, false), RulePixels(line)) << x1 << " " << dx << " " << dy;
        }
      }
    }
  }
}

struct ClipCase {
  const char* what;
  Line line;
  Line clipped;
};

// Moving an end to an edge rounds its other coordinate, with halves away from zero. For
// (-6,-6)-(2,4) the first point moves 6 right and 7.5 down, rounded to 8, and lands on (0,2). The
// second point is then moved along the line from the new first point: in the last case 320 + 319 *
// 199 / 32767 is 321.94 and gives 322, while the original line passes 321.45 there.
TEST(DrawLineTest, ClipsOntoTheScreenEdgesAsTheClippedLineWouldDraw) {
  const ClipCase cases[] = {
      {"left edge", {-10, 0, 10, 20}, {0, 10, 10, 20}},
      {"top edge, second point", {100, 100, 100, -50}, {100, 0, 100, 100}},
      {"half a pixel rounds away from zero", {-1, 0, 1, 1}, {0, 1, 1, 1}},
      {"minus half a pixel rounds away from zero", {-1, 1, 1, 0}, {0, 0, 1, 0}},
      {"left edge before top edge", {-6, -6, 2, 4}, {0, 2, 2, 4}},
      {"first point before second", {-6, 1, 3, -1}, {0, 0, 0, 0}},
      {"right and bottom edges", {600, 150, 700, 250}, {600, 150, 639, 189}},
      {"whole 16-bit diagonal", {-32768, -32768, 32767, 32767}, {0, 0, 199, 199}},
      {"whole 16-bit row", {32767, 100, -32768, 100}, {639, 100, 0, 100}},
      {"whole 16-bit height", {0, -32768, 639, 32767}, {320, 0, 322, 199}},
  };
  for (const ClipCase& c : cases) {
    Screen clipped_by_draw_line;
    Screen drawn_clipped;
    Draw(clipped_by_draw_line, c.line);
    Draw(drawn_clipped, c.clipped);
    EXPECT_TRUE(SameBitmap(clipped_by_draw_line, drawn_clipped)) << c.what;
  }
  // The loop compares DrawLine with itself, so this one checks a clipped line against pixels
  // listed independently.
  EXPECT_EQ(LitPixelsOf({100, 100, 100, -50}), Column(100, 0, 100));
}

// Some of these miss narrowly. Row 200 is the first below the screen, and the falling 16-bit
// diagonal has x + y = -1, so it passes just outside the top left corner.
TEST(DrawLineTest, LinesThatMissTheScreenDrawNothing) {
  const Line cases[] = {
      {700, 50, 800, 60},
      {-5, -5, -1, 300},
      {3, -1, -6, 1},  // the first point, moved first, lands left of the screen
      {32767, -32768, -32768, 32767},
      {-32768, -32768, -32768, 32767},
      {-32768, 200, 32767, 200},
  };
  for (const Line& line : cases) {
    EXPECT_TRUE(LitPixelsOf(line).empty())
        << "(" << line.x1 << "," << line.y1 << ")-(" << line.x2 << "," << line.y2 << ")";
  }
}

// Distance of a pixel from the exact infinite line.
double DistanceFromLine(Pixel pixel, Line line) {
  // The cross product divided by the length of the line gives the distance. Pixel (1,1) and line
  // (0,0)-(4,1) give 3 / sqrt(17), about 0.73. The two ends must differ, or the length is 0.
  const double dx = line.x2 - line.x1;
  const double dy = line.y2 - line.y1;
  const double cross = dx * (pixel.second - line.y1) - dy * (pixel.first - line.x1);
  return std::abs(cross) / std::hypot(dx, dy);
}

// A line through a point inside the screen, its ends as far out as the 16-bit range allows, so
// that clipping moves both ends a long way.
Line LineThrough(Pixel inside, std::mt19937& random) {
  std::uniform_int_distribution<int> any(-32768, 32767);
  for (;;) {
    // The second end mirrors the first about the inside point, so the line surely passes through
    // it. Members are initialised in order, so x1 and y1 are already set when they are read here.
    const Line line{any(random), any(random), 2 * inside.first - line.x1,
                    2 * inside.second - line.y1};
    // Only the upper limit needs a check: with an inside point of at least 0 and a first end of at
    // most 32767, the mirrored end is no lower than -32767. For x = 300, a first end of -32768
    // would give 33368 and is drawn again.
    if (line.x2 <= 32767 && line.y2 <= 32767) {
      return line;
    }
  }
}

void ExpectOnTheScreenAndNearTheLine(const Screen& screen, Line line) {
  for (const Pixel& pixel : LitPixels(screen)) {
    // The 2.5 pixels leave room for the rounding of clipped ends and of the line itself.
    ASSERT_LT(DistanceFromLine(pixel, line), 2.5) << pixel.first << ", " << pixel.second;
  }
  ASSERT_EQ(screen.Cursor(), CursorPlace{});
  ASSERT_EQ(screen.Shape(), CursorShape::Hidden);
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      ASSERT_EQ(screen.Cell(row, column), Screen::kBlank) << row << ", " << column;
    }
  }
}

// A pixel set off the screen would land in the text cells or the cursor beside the bitmap, or
// wrap onto a neighbouring row far from the line; an overflowing offset lands far from the line.
TEST(DrawLineTest, LinesAcrossTheWhole16BitRangeStayOnTheScreenAndNearTheLine) {
  std::mt19937 random(16);
  std::uniform_int_distribution<int> any(-32768, 32767);
  // Keeping the inside point two pixels from the edges means that rounding during clipping cannot
  // push the crossing line off the screen, which the last check of the loop relies on.
  std::uniform_int_distribution<int> inside_x(2, Screen::kWidth - 3);
  std::uniform_int_distribution<int> inside_y(2, Screen::kHeight - 3);
  for (int i = 0; i < 3000; ++i) {
    const Line crossing = LineThrough({inside_x(random), inside_y(random)}, random);
    const Line anywhere{any(random), any(random), any(random), any(random)};
    for (const Line& line : {crossing, anywhere}) {
      Screen screen;
      Draw(screen, line);
      SCOPED_TRACE(testing::Message() << "(" << line.x1 << "," << line.y1 << ")-(" << line.x2 << ","
                                      << line.y2 << ")");
      ExpectOnTheScreenAndNearTheLine(screen, line);
    }
    Screen screen;
    Draw(screen, crossing);
    // Only the crossing line is sure to light something, as the other may miss the screen.
    ASSERT_FALSE(LitPixels(screen).empty());
  }
}

struct ColourCase {
  const char* what;
  std::optional<Integer> colour;
  bool on;
};

// Only the low byte matters: 256, -256 and -32768 have a zero there and turn pixels off, while 257
// and 128 do not.
TEST(DrawLineTest, ColourTurnsPixelsOffOnlyWhenItsLowEightBitsAreZero) {
  const ColourCase cases[] = {
      {"none", std::nullopt, true},   {"1", Integer(1), true},
      {"15", Integer(15), true},      {"255", Integer(255), true},
      {"257", Integer(257), true},    {"16", Integer(16), true},
      {"128", Integer(128), true},    {"-1", Integer(-1), true},
      {"0", Integer(0), false},       {"256", Integer(256), false},
      {"-256", Integer(-256), false}, {"-32768", Integer(-32768), false},
  };
  const Line line{0, 0, 8, 3};
  const Pixels line_pixels = LitPixelsOf(line);
  for (const ColourCase& c : cases) {
    Screen blank;
    Draw(blank, line, c.colour);
    EXPECT_EQ(LitPixels(blank), c.on ? line_pixels : Pixels{}) << "colour " << c.what;

    // The full screen is needed beside the blank one, because turning pixels off shows nothing on
    // a blank screen, and turning them on shows nothing on a full one.
    Screen full;
    for (int y = 0; y < Screen::kHeight; ++y) {
      Draw(full, {0, y, Screen::kWidth - 1, y});
    }
    Draw(full, line, c.colour);
    EXPECT_EQ(PixelsWhere(full, false), c.on ? Pixels{} : line_pixels) << "colour " << c.what;
  }
}

struct RealEndCase {
  Single x2;
  Single y2;
  int rounded_x2;
  int rounded_y2;
};

// Each coordinate is rounded by itself, ties to even: 84.5 gives 84 but 85.5 gives 86. The last
// case shows that -32768.5 still fits, since it rounds to -32768.
TEST(DrawLineTest, RealSecondPointRoundsToTheNearestHalvesToEven) {
  const RealEndCase cases[] = {
      {320.5F, 84.5F, 320, 84},
      {321.5F, 85.5F, 322, 86},
      {100.49F, 3.51F, 100, 4},
      {-0.5F, 10.4F, 0, 10},
      {-32768.5F, 32767.4F, -32768, 32767},
  };
  for (const RealEndCase& c : cases) {
    Screen from_reals;
    Screen from_integers;
    DrawLine(from_reals, 320, 125, RealPoint{c.x2, c.y2});
    Draw(from_integers, {320, 125, c.rounded_x2, c.rounded_y2});
    EXPECT_TRUE(SameBitmap(from_reals, from_integers)) << c.x2 << ", " << c.y2;
  }
}

// In each case one coordinate is fine and the other is out of range, infinite or not a number, so
// both must be checked before drawing starts. 32767.5 fails because it rounds to 32768.
TEST(DrawLineTest, RealSecondPointOutsideTheIntegerRangeOverflowsBeforeDrawing) {
  constexpr Single kInfinity = std::numeric_limits<Single>::infinity();
  constexpr Single kNotANumber = std::numeric_limits<Single>::quiet_NaN();
  const std::pair<Single, Single> cases[] = {
      {32767.5F, 100.0F},  {100.0F, -32769.5F},  {40000.0F, 0.0F},
      {100.0F, kInfinity}, {-kInfinity, 100.0F}, {100.0F, kNotANumber},
  };
  for (const auto& [x2, y2] : cases) {
    Screen screen;
    try {
      DrawLine(screen, 320, 125, RealPoint{x2, y2});
      // Reached only when DrawLine returns normally, so a missing exception is reported and the
      // remaining cases still run.
      ADD_FAILURE() << x2 << ", " << y2 << " did not fail";
    } catch (const RuntimeFailure& failure) {
      EXPECT_EQ(failure.Kind(), FailureKind::Overflow) << x2 << ", " << y2;
    }
    EXPECT_TRUE(LitPixels(screen).empty()) << x2 << ", " << y2;
  }
}

}  // namespace
}  // namespace twig
