/*
 * Checks how WindowTitle joins the program's name, the generation and either a notice or the F1
 * hint. Times are passed in as milliseconds, so the tests never wait.
 */
#if TWIGLINGS_HAS_WINDOW

#include "platform/sdl/window_title.hpp"

#include <gtest/gtest.h>

namespace twig {
namespace {

TEST(SdlWindowTitleTest, NamesTheGenerationAndANoticeForTwoSeconds) {
  WindowTitle title;
  // Removes the F1 hint, which would otherwise follow the name.
  title.KeysListed();
  EXPECT_EQ(title.Text(0), "Twiglings");
  EXPECT_EQ(title.MillisecondsToChange(0), std::nullopt);
  title.SetGeneration(7);
  EXPECT_EQ(title.Text(0), "Twiglings \u2014 generation 7");
  title.Notify("saved twiglings-20261223-120000.png", 1000);
  // Notified at 1000, the notice ends at 3000: it still shows at 2999, and at 2500 there are 500
  // milliseconds left.
  EXPECT_EQ(title.Text(2999),
            "Twiglings \u2014 generation 7 \u2014 saved twiglings-20261223-120000.png");
  EXPECT_EQ(title.MillisecondsToChange(2500), 500u);
  EXPECT_EQ(title.Text(3000), "Twiglings \u2014 generation 7");
  EXPECT_EQ(title.MillisecondsToChange(3000), std::nullopt);
}

// Until F1 has shown the list once, the title says where the window's keys are, between notices.
TEST(SdlWindowTitleTest, SaysF1ListsTheKeysUntilTheListIsShown) {
  WindowTitle title;
  EXPECT_EQ(title.Text(0), "Twiglings \u2014 F1: keys");
  title.SetGeneration(2);
  EXPECT_EQ(title.Text(0), "Twiglings \u2014 generation 2 \u2014 F1: keys");
  title.Notify("saved a.png", 0);
  // The notice takes the hint's place until it runs out at 2000.
  EXPECT_EQ(title.Text(1), "Twiglings \u2014 generation 2 \u2014 saved a.png");
  EXPECT_EQ(title.Text(2000), "Twiglings \u2014 generation 2 \u2014 F1: keys");
  title.KeysListed();
  EXPECT_EQ(title.Text(2000), "Twiglings \u2014 generation 2");
}

}  // namespace
}  // namespace twig

#endif
