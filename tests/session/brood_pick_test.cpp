#include "session/brood_pick.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "drawing/draw_brood.hpp"
#include "formats/key_script.hpp"
#include "session/run_session.hpp"
#include "support/scripted_headless.hpp"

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

TEST(BroodPickTest, OnlyTheTwoNumberPromptsWithNothingTypedAwaitAnIndividual) {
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
  // Asked again after "Redo from start", on a later row.
  Screen again = WithRowOne("?Redo from start");
  const std::string_view prompt = "Which one do you want ? ";
  for (std::size_t i = 0; i < prompt.size(); ++i) {
    again.WriteCell(2, static_cast<int>(i) + 1, static_cast<std::uint8_t>(prompt[i]));
  }
  again.SetCursor({2, static_cast<int>(prompt.size()) + 1});
  EXPECT_TRUE(AwaitsIndividual(again));
}

// Each place is the 80-pixel column centred on its individual's stem, the first and last reaching
// the screen's edges, so a click on a biomorph's right-hand branches still picks that biomorph. A
// place holds an individual only where the foot of its stem is lit: an empty place that a wide
// neighbour's branch reaches into picks nothing.
TEST(BroodPickTest, AClickPicksTheGridPlaceItFallsInWhereItsIndividualIsDrawn) {
  Screen screen = WithRowOne("Which one do you want ? ");
  for (const int individual : {1, 2, 16}) {
    const Point foot = GridPlace(individual);
    screen.SetPixel(foot.x.Value(), foot.y.Value(), true);
  }
  screen.SetPixel(175, 60, true);  // individual 2's branch, far into 3's empty place
  struct Case {
    struct {
      int x;
      int y;
    } pixel;
    std::optional<int> individual;
  };
  const Case cases[] = {
      {{0, 60}, 1},     {{89, 60}, 1},     // individual 1's place reaches x = 0
      {{90, 8}, 2},     {{169, 99}, 2},    // individual 2's place, corner to corner
      {{170, 60}, {}},  {{175, 60}, {}},   // individual 3's place: no stem, only a branch
      {{570, 150}, 16}, {{639, 199}, 16},  // the last place reaches x = 639
      {{569, 150}, {}},                    // individual 15's place: nothing drawn
      {{165, 7}, {}},                      // the prompt row
      {{165, 100}, {}},                    // individual 10's place, below 2's
      {{640, 150}, {}}, {{-1, 60}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IndividualAt(screen, c.pixel.x, c.pixel.y), c.individual)
        << c.pixel.x << "," << c.pixel.y;
  }
}

// The screen at which the program waits after these keys, from its own dialogue.
Screen ScreenAfter(std::string_view keys) {
  testing::ScriptedHeadless platform(keys);
  std::optional<Screen> last;
  RunSession(platform.Top(), {[&last](const Screen& screen) { last = screen; }, nullptr});
  return *last;
}

TEST(BroodPickTest, TheDialoguesOwnScreensAwaitAnIndividualOnlyWithNothingTyped) {
  struct Case {
    const char* keys;
    bool awaits;
  };
  const Case cases[] = {
      {"n\n\n\n\ny\n", true},              // which one
      {"n\n\n\n\ny\n3", false},            // a digit typed
      {"n\n\n\n\ny\n3{Backspace}", true},  // typed and erased
      {"n\n\n\n\ny\n{Right}", false},      // the cursor moved
      {"n\n\n\n\ny\n9\n", true},           // asked again
      {"n\n\n\n\nn\n", true},              // the parent
      {"n\n\n\n\n", false},                // see one alone
      {"n\n\n\n", false},                  // press RETURN to start
      {"", false},                         // the first question
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AwaitsIndividual(ScreenAfter(c.keys)), c.awaits) << c.keys;
  }
}

TEST(BroodPickTest, APickTypesTheNumberAndReturn) {
  EXPECT_EQ(KeysOfPick(7), ParseKeyScript("7\n"));
  EXPECT_EQ(KeysOfPick(16), ParseKeyScript("16\n"));
}

// The rule the window and the page are given types a pick only at a question it answers.
TEST(BroodPickTest, TheRuleTypesAPickOnlyWhereTheProgramAwaitsOne) {
  const PickRule rule = BroodPickRule();
  Screen asking = WithRowOne("Which one do you want ? ");
  asking.SetPixel(130, 70, true);  // the foot of individual 2's stem
  Screen typed = asking;
  typed.SetCursor({1, 30});
  EXPECT_TRUE(rule.awaits(asking));
  EXPECT_EQ(rule.keys_at(asking, 165, 60, PickWay::Choose), ParseKeyScript("2\n"));
  EXPECT_EQ(rule.individual_at(asking, 165, 60), 2);
  EXPECT_TRUE(rule.keys_at(asking, 250, 60, PickWay::Choose).empty());
  EXPECT_FALSE(rule.individual_at(asking, 250, 60));
  EXPECT_FALSE(rule.awaits(typed));
  EXPECT_TRUE(rule.keys_at(typed, 165, 60, PickWay::Choose).empty());
  EXPECT_FALSE(rule.individual_at(typed, 165, 60));
  EXPECT_EQ(rule.place_at(typed, 165, 60), 2);  // for the genes the window shows at any question
}

// At "Do you want to see any of these alone" with nothing typed, a click answers N and types the
// number, so the individual becomes the next parent; a right click or long press answers Y and
// types it, so it is shown alone. Off any place, or with something typed, nothing.
TEST(BroodPickTest, AtTheAloneQuestionAPickAnswersItAndTypesTheNumber) {
  const PickRule rule = BroodPickRule();
  struct Case {
    const char* keys;
    int x;
    PickWay way;
    const char* typed;
  };
  const Case cases[] = {
      {"n\n\n\n\n", 50, PickWay::Choose, "N\n1\n"},
      {"n\n\n\n\n", 450, PickWay::ViewAlone, "Y\n6\n"},
      {"n\n\n\n\n", 530, PickWay::Choose, ""},                      // place 7: no seventh of six
      {"n\n\n\n\ny", 50, PickWay::Choose, ""},                      // an answer begun
      {"n\n\n\n\ny\n1\n2\n\n", 130, PickWay::ViewAlone, "Y\n2\n"},  // asked again
      {"n\n\n\n\nn\n", 130, PickWay::ViewAlone, "2\n"},  // the parent's number either way
      {"n\n\n\n", 50, PickWay::Choose, ""},              // press RETURN to start
  };
  for (const Case& c : cases) {
    const Screen screen = ScreenAfter(c.keys);
    EXPECT_EQ(rule.keys_at(screen, c.x, 80, c.way), ParseKeyScript(c.typed)) << c.keys << c.x;
    EXPECT_EQ(rule.awaits(screen), AwaitsIndividual(screen) || AwaitsAloneAnswer(screen));
  }
}

}  // namespace
}  // namespace twig
