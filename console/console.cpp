/*
 * Passes text, graphics and clock seeding on to the console's parts; a drawn line goes through the
 * break check, then the observer, and only then to the screen.
 */
#include "console/console.hpp"

#include "console/draw_line.hpp"

namespace twig {

// Construction follows the declaration order in the class, which must keep each part after those
// it is given here.
Console::Console(Platform& platform)
    : platform_(platform),
      output_(screen_, platform),
      keys_(platform, screen_, output_),
      editor_(screen_, output_, keys_, platform) {}

void Console::ClearScreen() { output_.ClearScreen(); }

void Console::PrintText(std::string_view text, bool newline) { output_.PrintText(text, newline); }

void Console::PrintInteger(Integer value, bool newline) { output_.PrintInteger(value, newline); }

void Console::EnterGraphicsMode() { screen_.SetMode(ScreenMode::Graphics); }

void Console::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2,
                       std::optional<Integer> colour) {
  LineBreakCheck();
  if (line_observer_) {
    line_observer_({x1, y1, x2, y2});
  }
  twig::DrawLine(screen_, x1, y1, x2, y2, colour);
}

void Console::DrawLine(Integer x1, Integer y1, RealPoint end, std::optional<Integer> colour) {
  // Comes ahead of the rounding, so a pending break is raised before an overflow from PixelOf.
  LineBreakCheck();
  // The screen brings a real end point to pixels by this rounding; the rest is the integer line.
  const PixelPoint pixel = PixelOf(end);
  DrawLine(x1, y1, pixel.x, pixel.y, colour);
}

void Console::RandomizeFromClock() {
  random_.RandomizeFromClock(SecondsSinceMidnight(platform_.ReadClock()));
}

}  // namespace twig
