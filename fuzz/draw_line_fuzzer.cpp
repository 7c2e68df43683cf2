// DrawLine on any end points, 16-bit or real of any size, in any colour: it ends, sets nothing off
// the screen and nothing outside the bitmap, and every pixel it sets lies on the line: between
// the end points and near the exact line. A line wholly on the screen
// sets one pixel per step of its longer axis, whichever point comes first. A real end point that
// rounds outside the 16-bit range is refused before anything is drawn.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "console/draw_line.hpp"
#include "console/runtime_failure.hpp"
#include "console/screen.hpp"
#include "fuzz/fuzz_check.hpp"

namespace twig::fuzz {

namespace {

struct Line {
  int x1, y1, x2, y2;
};

bool OnScreen(int x, int y) {
  return x >= 0 && x < Screen::kWidth && y >= 0 && y < Screen::kHeight;
}

// A screen with text and a cursor that drawing must leave alone, every pixel in the background of
// the colour drawn.
Screen Background(bool lit_line) {
  Screen screen;
  screen.SetMode(ScreenMode::Graphics);
  for (int column = 1; column <= Screen::kColumns; ++column) {
    screen.WriteCell(Screen::kRows, column, static_cast<std::uint8_t>('A' + column % 26));
  }
  screen.SetCursor({7, 81});
  screen.SetShape(CursorShape::Insert);
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      screen.SetPixel(x, y, !lit_line);
    }
  }
  return screen;
}

void CheckTextUntouched(const Screen& drawn, const Screen& before) {
  Require(drawn.Mode() == before.Mode() && drawn.Cursor() == before.Cursor() &&
              drawn.Shape() == before.Shape(),
          "drawing leaves the mode and the cursor alone");
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      Require(drawn.Cell(row, column) == before.Cell(row, column),
              "drawing leaves the text grid alone");
    }
  }
}

bool SamePixels(const Screen& a, const Screen& b) {
  for (int y = 0; y < Screen::kHeight; ++y) {
    if (!std::equal(a.PixelRow(y), a.PixelRow(y) + Screen::kBytesPerRow, b.PixelRow(y))) {
      return false;
    }
  }
  return true;
}

// The walk strays up to three quarters of a pixel from the clipped line, and clipping rounds each
// of the up to two moves of each end point, the second one made along a line already rounded once.
constexpr long double kNearTheLine = 2.5L;

// The pixels the line changed, each checked to lie on it.
int CheckPixelsOnTheLine(const Screen& drawn, const Screen& before, const Line& line) {
  const long double dx = line.x2 - line.x1;
  const long double dy = line.y2 - line.y1;
  const long double length = std::hypot(dx, dy);
  int changed = 0;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int byte = 0; byte < Screen::kBytesPerRow; ++byte) {
      const unsigned difference = drawn.PixelRow(y)[byte] ^ before.PixelRow(y)[byte];
      for (int bit = 0; difference != 0 && bit < 8; ++bit) {
        if ((difference & (0x80u >> bit)) == 0) {
          continue;
        }
        const int x = byte * 8 + bit;
        ++changed;
        Require(x >= std::min(line.x1, line.x2) && x <= std::max(line.x1, line.x2) &&
                    y >= std::min(line.y1, line.y2) && y <= std::max(line.y1, line.y2),
                "every pixel lies between the end points");
        const long double across =
            length == 0 ? 0 : std::fabs(dx * (y - line.y1) - dy * (x - line.x1)) / length;
        Require(across < kNearTheLine, "every pixel lies near the line");
      }
    }
  }
  return changed;
}

Screen Drawn(const Line& line, std::optional<Integer> colour, const Screen& before) {
  Screen screen = before;
  DrawLine(screen, line.x1, line.y1, line.x2, line.y2, colour);
  return screen;
}

// The quarter-pixel rule with its divisions, for a line on the screen: from the end with the
// smaller x, step j along the longer axis moves floor((4 × shorter × j + 3 × longer) / (4 ×
// longer)) along the other.
Screen ByTheRule(const Line& line, bool lit, const Screen& before) {
  Screen screen = before;
  const Line ordered = line.x1 <= line.x2 ? line : Line{line.x2, line.y2, line.x1, line.y1};
  const int dx = ordered.x2 - ordered.x1;
  const int dy = std::abs(ordered.y2 - ordered.y1);
  const int y_step = ordered.y2 > ordered.y1 ? 1 : -1;
  const int longer = std::max(dx, dy);
  const int shorter = std::min(dx, dy);
  for (int j = 0; j <= longer; ++j) {
    const int moved = longer == 0 ? 0 : (4 * shorter * j + 3 * longer) / (4 * longer);
    const bool along_x = dy < dx;
    screen.SetPixel(ordered.x1 + (along_x ? j : moved), ordered.y1 + y_step * (along_x ? moved : j),
                    lit);
  }
  return screen;
}

void CheckIntegerLine(const Line& line, std::optional<Integer> colour, const Screen& before) {
  const Screen drawn = Drawn(line, colour, before);
  CheckTextUntouched(drawn, before);
  const int changed = CheckPixelsOnTheLine(drawn, before, line);
  const int steps = std::max(std::abs(line.x2 - line.x1), std::abs(line.y2 - line.y1)) + 1;
  Require(changed <= steps, "a line sets at most one pixel per step of its longer axis");
  if (OnScreen(line.x1, line.y1) && OnScreen(line.x2, line.y2)) {
    Require(changed == steps, "a line on the screen sets one pixel per step");
    Require(drawn.Pixel(line.x1, line.y1) != before.Pixel(line.x1, line.y1) &&
                drawn.Pixel(line.x2, line.y2) != before.Pixel(line.x2, line.y2),
            "a line on the screen sets both its end points");
    Require(SamePixels(Drawn({line.x2, line.y2, line.x1, line.y1}, colour, before), drawn),
            "a line on the screen is the same whichever point comes first");
    const bool lit = !colour || (colour->Value() & 0xFF) != 0;
    Require(SamePixels(drawn, ByTheRule(line, lit, before)),
            "a line on the screen sets the pixels of the quarter-pixel rule");
  }
}

// What the rounding of a real end point must give: nothing outside the 16-bit range.
std::optional<int> Rounded(float value) {
  if (std::isnan(value)) {
    return std::nullopt;
  }
  const long double rounded = std::nearbyint(static_cast<long double>(value));
  if (rounded < Integer::kMin || rounded > Integer::kMax) {
    return std::nullopt;
  }
  return static_cast<int>(rounded);
}

void CheckRealLine(int x1, int y1, RealPoint end, std::optional<Integer> colour,
                   const Screen& before) {
  const std::optional<int> x2 = Rounded(end.x);
  const std::optional<int> y2 = Rounded(end.y);
  Screen drawn = before;
  try {
    DrawLine(drawn, x1, y1, end, colour);
  } catch (const RuntimeFailure& failure) {
    Require(failure.Kind() == FailureKind::Overflow, "a real end point only ever overflows");
    Require(!x2 || !y2, "only an end point outside the range overflows");
    Require(SamePixels(drawn, before), "an overflow draws nothing");
    return;
  }
  Require(x2 && y2, "an end point outside the range overflows");
  Require(SamePixels(drawn, Drawn({x1, y1, *x2, *y2}, colour, before)),
          "a real end point draws the line to its rounding");
}

}  // namespace

}  // namespace twig::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace twig;
  FuzzedDataProvider data(bytes, size);
  const bool real_end = data.ConsumeBool();
  const bool colour_given = data.ConsumeBool();
  const int x1 = data.ConsumeIntegral<std::int16_t>();
  const int y1 = data.ConsumeIntegral<std::int16_t>();
  const int colour_number = data.ConsumeIntegral<std::int16_t>();
  const std::optional<Integer> colour =
      colour_given ? std::optional<Integer>(colour_number) : std::nullopt;
  const bool lit = !colour || (colour->Value() & 0xFF) != 0;
  static const Screen kUnderUnlitLines = fuzz::Background(false);
  static const Screen kUnderLitLines = fuzz::Background(true);
  const Screen& before = lit ? kUnderLitLines : kUnderUnlitLines;
  if (real_end) {
    // Any bits, so that infinities and NaNs come too.
    const auto x2 = std::bit_cast<float>(data.ConsumeIntegral<std::uint32_t>());
    const auto y2 = std::bit_cast<float>(data.ConsumeIntegral<std::uint32_t>());
    fuzz::CheckRealLine(x1, y1, RealPoint{x2, y2}, colour, before);
  } else {
    const int x2 = data.ConsumeIntegral<std::int16_t>();
    const int y2 = data.ConsumeIntegral<std::int16_t>();
    fuzz::CheckIntegerLine({x1, y1, x2, y2}, colour, before);
  }
  return 0;
}
