#if TWIGLINGS_HAS_WINDOW

#include "platform/sdl/brood_picking.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace twig {
namespace {

// The graphics screen with row 1 reading the text and the cursor after it.
Screen WithRowOne(std::string_view text, ScreenMode mode = ScreenMode::Graphics) {
  Screen screen;
  screen.SetMode(mode);
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.WriteCell(1, static_cast<int>(i) + 1, static_cast<std::uint8_t>(text[i]));
  }
  screen.SetCursor({1, static_cast<int>(text.size()) + 1});
  return screen;
}

TEST(SdlBroodPickingTest, OnlyTheTwoNumberPromptsWithNothingTypedAwaitAnIndividual) {
  struct Case {
    std::string_view row_one;
    ScreenMode mode;
    bool awaits;
  };
  const Case cases[] = {
      {"Which one do you want ? ", ScreenMode::Graphics, true},
      {"Please enter the number of the biomorph you want ? ", ScreenMode::Graphics, true},
      {"Which one do you want ? 1", ScreenMode::Graphics, false},  // typing has begun
      {"Do you want to see one alone ? ", ScreenMode::Graphics, false},
      {"Which one do you want ? ", ScreenMode::Text, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AwaitsIndividual(WithRowOne(c.row_one, c.mode)), c.awaits) << c.row_one;
  }
  Screen moved = WithRowOne("Which one do you want ? ");
  moved.SetCursor({1, 10});  // the cursor was moved back into the prompt
  EXPECT_FALSE(AwaitsIndividual(moved));
}

TEST(SdlBroodPickingTest, AClickPicksTheGridPlaceItFallsInWhereSomethingIsDrawn) {
  Screen screen = WithRowOne("Which one do you want ? ");
  screen.SetPixel(130, 60, true);   // individual 2's place
  screen.SetPixel(610, 150, true);  // individual 16's
  struct Case {
    PixelPoint pixel;
    std::optional<int> individual;
  };
  const Case cases[] = {
      {{80, 8}, 2},     {{159, 99}, 2}, {{600, 100}, 16},
      {{639, 199}, 16}, {{79, 60}, {}},  // individual 1's place: nothing drawn
      {{130, 7}, {}},                    // the prompt row
      {{130, 100}, {}},                  // individual 10's place, below 2's
      {{640, 150}, {}}, {{-1, 60}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IndividualAt(screen, c.pixel), c.individual) << c.pixel.x << "," << c.pixel.y;
  }
}

}  // namespace
}  // namespace twig

#endif
