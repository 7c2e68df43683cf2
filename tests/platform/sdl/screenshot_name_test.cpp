/*
 * Checks that a screenshot's file name is built from zero-padded date and time fields plus a shot
 * number.
 */
#if TWIGLINGS_HAS_WINDOW

#include "platform/sdl/screenshot_name.hpp"

#include <gtest/gtest.h>

namespace twig {
namespace {

TEST(SdlScreenshotNameTest, NamesTheDateAndTimeAndCountsShotsWithinOneSecond) {
  std::tm taken{};
  // std::tm counts years from 1900 and months from 0, so month 11 is December.
  taken.tm_year = 2026 - 1900;
  taken.tm_mon = 11;
  taken.tm_mday = 2;
  taken.tm_hour = 4;
  taken.tm_min = 5;
  taken.tm_sec = 1;
  // The first shot carries no number; suffixes start at 2.
  EXPECT_EQ(ScreenshotFileName(taken, 1), "twiglings-20261202-040501.png");
  EXPECT_EQ(ScreenshotFileName(taken, 2), "twiglings-20261202-040501-2.png");
  EXPECT_EQ(ScreenshotFileName(taken, 12), "twiglings-20261202-040501-12.png");
}

}  // namespace
}  // namespace twig

#endif
