/*
 * Checks the prompts that turn a typed line into an integer, a single or text, and that ask again
 * when the answer is refused. Each harness is given all its answers in advance, refused ones
 * first. The row numbers then show what was written between one question and the next.
 */
#include <gtest/gtest.h>

#include "support/console_harness.hpp"

namespace twig {
namespace {

using testing::ConsoleHarness;

TEST(PromptedInputTest, IntegerAnswersAreReadAndRounded) {
  const struct {
    const char* keys;
    // Blanks inside a number are dropped, so "1 2" is 12; an empty answer is 0, and 2.5 rounds to
    // the even 2.
    int value;
  } cases[] = {{"\n", 0}, {"  7  \n", 7}, {"1 2\n", 12}, {"2.5\n", 2}, {"-32768\n", -32768}};
  for (const auto& c : cases) {
    ConsoleHarness harness(c.keys);
    EXPECT_EQ(harness.console.PromptInteger("N ").Value(), c.value) << c.keys;
  }
}

TEST(PromptedInputTest, RefusedFormIsAskedAgainBelowAnUntouchedRow) {
  ConsoleHarness harness("3,4\n12a\n5\n");
  harness.console.EnterGraphicsMode();
  harness.console.DrawLine(0, 12, 639, 12);  // text row 2, which the re-asking passes over
  EXPECT_EQ(harness.console.PromptInteger("Value ").Value(), 5);
  // One refusal takes three rows: the answer, a row passed over without being cleared, and the
  // message. The questions therefore stand on rows 1, 4 and 7.
  EXPECT_EQ(harness.Row(1), "Value ? 3,4");
  EXPECT_EQ(harness.Row(2), "");
  EXPECT_TRUE(harness.GetScreen().Pixel(300, 12));
  EXPECT_EQ(harness.Row(3), "Redo from start");
  EXPECT_EQ(harness.Row(4), "Value ? 12a");
  EXPECT_EQ(harness.Row(6), "Redo from start");
  EXPECT_EQ(harness.Row(7), "Value ? 5");
  EXPECT_EQ(harness.Cursor(), (CursorPlace{8, 1}));
}

TEST(PromptedInputTest, RefusedSizeShowsOverflowBeforeRedo) {
  ConsoleHarness harness("40000\n-1\n");
  EXPECT_EQ(harness.console.PromptInteger("N ").Value(), -1);
  EXPECT_EQ(harness.Row(1), "N ? 40000");
  EXPECT_EQ(harness.Row(2), "");
  EXPECT_EQ(harness.Row(3), "Overflow");
  EXPECT_EQ(harness.Row(4), "Redo from start");
  EXPECT_EQ(harness.Row(5), "N ? -1");
}

TEST(PromptedInputTest, TextAnswersFollowTheQuoteAndCommaRules) {
  // The bare comma refuses the first answer. Quotes protect the comma in the second, and the
  // blanks outside them are dropped.
  ConsoleHarness harness("yes, please\n  \"a, b\"  \n");
  EXPECT_EQ(harness.console.PromptLine("Q "), "a, b");
  EXPECT_EQ(harness.Row(3), "Redo from start");
  ConsoleHarness empty("\n");
  EXPECT_EQ(empty.console.PromptLine("Q "), "");
}

TEST(PromptedInputTest, SingleAnswerCanBeRefusedForItsSizeByTheCaller) {
  ConsoleHarness harness("1e39\n1000\n2\n");
  // 1e39 is too large for a single and 1000 fails the caller's test, but both give the same two
  // messages, so the questions are four rows apart.
  const Single value = harness.console.PromptSingle("M ", [](Single m) { return m < 100; });
  EXPECT_EQ(value, 2.0f);
  EXPECT_EQ(harness.Row(3), "Overflow");
  EXPECT_EQ(harness.Row(5), "M ? 1000");
  EXPECT_EQ(harness.Row(7), "Overflow");
  EXPECT_EQ(harness.Row(9), "M ? 2");
}

TEST(PromptedInputTest, LongPromptRunsOnWithoutTheFitRule) {
  ConsoleHarness harness("\n");
  harness.console.Locate(1, 70);
  harness.console.PromptLine("0123456789AB");
  // Columns 70 to 80 hold 11 of the 12 characters; the fit rule would have moved the whole prompt
  // to row 2.
  EXPECT_EQ(harness.Row(1), std::string(69, ' ') + "0123456789A");
  EXPECT_EQ(harness.Row(2), "B?");
}

}  // namespace
}  // namespace twig
