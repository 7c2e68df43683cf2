/*
 * Checks when a tap on the screen may choose an individual and which one it chooses. The prompt
 * cases play a key script through a real session and judge the last screen it showed, so they
 * depend on the dialogue's actual order of questions. The place cases need no session and map
 * pixel coordinates straight to a number.
 */
#include "web/brood_pick.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "app/session.hpp"
#include "support/scripted_headless.hpp"

namespace twig {
namespace {

// The screen at which the program waits after these keys, from its own dialogue.
Screen ScreenAfter(std::string_view keys) {
  testing::ScriptedHeadless platform(keys);
  std::optional<Screen> last;
  // Each screen shown overwrites the one before, so the last one left is where the keys ran out.
  RunSession(platform.Top(), {[&last](const Screen& screen) { last = screen; }, nullptr});
  // Relies on the session having shown at least one screen, even for an empty script.
  return *last;
}

struct PickCase {
  const char* name;
  const char* keys;
  bool picking;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the type;
// failures then print the case's name.
void PrintTo(const PickCase& pick, std::ostream* out) { *out << pick.name; }

class PickingTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickingTest, TapsChooseOnlyAtTheNumberPromptsWithNothingTyped) {
  EXPECT_EQ(IsPickingIndividual(ScreenAfter(GetParam().keys)), GetParam().picking);
}

// The scripts differ in how far they get: three returns stop before the start, a fourth reaches
// the question about seeing one alone, and y or n there leads to one of the two number prompts.
INSTANTIATE_TEST_SUITE_P(
    Prompts, PickingTest,
    ::testing::Values(PickCase{"WhichOne", "n\n\n\n\ny\n", true},
                      PickCase{"WhichOneWithADigitTyped", "n\n\n\n\ny\n3", false},
                      PickCase{"WhichOneTypedAndErased", "n\n\n\n\ny\n3{Backspace}", true},
                      PickCase{"WhichOneWithTheCursorMoved", "n\n\n\n\ny\n{Right}", false},
                      PickCase{"WhichOneAskedAgain", "n\n\n\n\ny\n9\n", true},
                      PickCase{"TheParent", "n\n\n\n\nn\n", true},
                      PickCase{"SeeOneAlone", "n\n\n\n\n", false},
                      PickCase{"PressReturnToStart", "n\n\n\n", false},
                      PickCase{"TheFirstQuestion", "", false}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return info.param.name; });

struct PlaceCase {
  const char* name;
  int x;
  int y;
  // Empty where no individual stands.
  std::optional<int> individual;
};

void PrintTo(const PlaceCase& place, std::ostream* out) { *out << place.name; }

class PlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTest, EachPlaceIsTheColumnAroundItsStem) {
  EXPECT_EQ(IndividualAt(GetParam().x, GetParam().y), GetParam().individual);
}

// The places are 80 pixels wide from x = 10, eight to a row, with the lower row starting at y =
// 100. So 610,150 gives (610 - 10) / 80 = 7, the eighth place, and 8 more for the lower row makes
// 16. The eighth place is cut short by the screen's edge at 639.
INSTANTIATE_TEST_SUITE_P(
    Places, PlaceTest,
    ::testing::Values(PlaceCase{"FirstStem", 50, 60, 1}, PlaceCase{"FirstLeftEdge", 10, 60, 1},
                      PlaceCase{"LeftOfTheFirst", 9, 60, std::nullopt},
                      PlaceCase{"FirstRightEdge", 89, 60, 1},
                      PlaceCase{"SecondLeftEdge", 90, 60, 2},
                      PlaceCase{"EighthAtTheScreenEdge", 639, 0, 8},
                      PlaceCase{"UpperRowBottom", 50, 99, 1}, PlaceCase{"LowerRowTop", 50, 100, 9},
                      PlaceCase{"SixteenthStem", 610, 150, 16},
                      PlaceCase{"BelowTheScreen", 50, 200, std::nullopt},
                      PlaceCase{"RightOfTheScreen", 640, 60, std::nullopt}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace twig
