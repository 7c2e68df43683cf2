/*
 * Checks where printed text lands: the fit rule, running on past column 80, new lines, scrolling
 * and Locate. Much of it rests on the cursor being able to stand at column 81 after a full row,
 * with the new line put off until more text comes. The last test repeats the scrolling on the
 * graphics screen, where pixels move with the text.
 */
#include <gtest/gtest.h>

#include "support/console_harness.hpp"

namespace twig {
namespace {

using testing::ConsoleHarness;

TEST(TextOutputTest, IntegersHaveASignPositionAndATrailingBlank) {
  ConsoleHarness harness;
  harness.console.PrintInteger(-5);
  harness.console.PrintInteger(0);
  harness.console.PrintInteger(6);
  harness.console.PrintInteger(-32768);
  EXPECT_EQ(harness.Row(1), "-5  0  6 -32768");
  // The four numbers take 3, 3, 3 and 7 cells, 16 in all.
  EXPECT_EQ(harness.Cursor(), (CursorPlace{1, 17}));
}

TEST(TextOutputTest, FitRuleStartsANewLineOnlyForTextLongerThanTheRoomLeft) {
  ConsoleHarness harness;
  harness.console.Locate(1, 75);
  // From column 75 there is room for exactly 6 characters, so this text stays and the 10
  // characters printed below move to the next row.
  harness.console.PrintText("123456");
  EXPECT_EQ(harness.Row(1), std::string(74, ' ') + "123456");
  EXPECT_EQ(harness.Cursor(), (CursorPlace{1, 81}));

  harness.console.Locate(3, 75);
  harness.console.PrintText("0123456789");
  EXPECT_EQ(harness.Row(3), "");
  EXPECT_EQ(harness.Row(4), "0123456789");
}

TEST(TextOutputTest, EightyCharactersThenNewLineLeaveNoEmptyRow) {
  ConsoleHarness harness;
  harness.console.PrintText(std::string(80, 'x'), true);
  // The full row leaves the cursor at column 81, so the requested new line is the first one and
  // leads to row 2, not row 3.
  EXPECT_EQ(harness.Cursor(), (CursorPlace{2, 1}));
  harness.console.PrintText("next");
  EXPECT_EQ(harness.Row(2), "next");
}

TEST(TextOutputTest, LongTextRunsOnAndPastTheEndStartsANewLine) {
  ConsoleHarness harness;
  harness.console.PrintText(std::string(85, 'a'));
  EXPECT_EQ(harness.Row(2), "aaaaa");
  harness.console.Locate(5, 80);
  harness.console.PrintText("b");
  // Empty text must not trigger the new line that is waiting at column 81.
  harness.console.PrintText("");
  EXPECT_EQ(harness.Cursor(), (CursorPlace{5, 81}));
  harness.console.PrintText("c");
  EXPECT_EQ(harness.Row(6), "c");
}

TEST(TextOutputTest, NewLineOnRowTwentyFourScrollsTheWindowButNotRowTwentyFive) {
  ConsoleHarness harness;
  for (int row = 1; row <= 25; ++row) {
    harness.console.Locate(row, 1);
    harness.console.PrintText("row " + std::to_string(row));
  }
  harness.console.Locate(24, 1);
  // A new line here scrolls rows 1 to 24. On row 25 it just takes the cursor to row 24, so the
  // bottom row keeps its text in both cases.
  harness.console.PrintText("", true);
  EXPECT_EQ(harness.Row(1), "row 2");
  EXPECT_EQ(harness.Row(23), "row 24");
  EXPECT_EQ(harness.Row(24), "");
  EXPECT_EQ(harness.Row(25), "row 25");
  EXPECT_EQ(harness.Cursor(), (CursorPlace{24, 1}));

  harness.console.Locate(25, 1);
  harness.console.PrintText("", true);
  EXPECT_EQ(harness.Row(25), "row 25");
  EXPECT_EQ(harness.Cursor(), (CursorPlace{24, 1}));
}

TEST(TextOutputTest, LocateOutsideTheGridIsAnIllegalFunctionCall) {
  ConsoleHarness harness;
  // Column 81 is refused here although printing can leave the cursor there.
  for (const auto& [row, column] : {std::pair{0, 1}, {26, 1}, {1, 0}, {1, 81}}) {
    try {
      harness.console.Locate(row, column);
      ADD_FAILURE() << row << "," << column;
    } catch (const RuntimeFailure& failure) {
      EXPECT_EQ(failure.Kind(), FailureKind::IllegalFunctionCall);
    }
  }
  harness.console.Locate(25, 80);
  EXPECT_EQ(harness.Cursor(), (CursorPlace{25, 80}));
}

TEST(TextOutputTest, TextOnTheGraphicsScreenIsOpaqueAndScrollsWithItsPixels) {
  ConsoleHarness harness;
  harness.console.EnterGraphicsMode();
  harness.console.DrawLine(0, 0, 639, 0);
  // The blank clears the whole cell, x 0 to 7, including the pixels of the line.
  harness.console.PrintText(" ");
  EXPECT_FALSE(harness.GetScreen().Pixel(3, 0));
  EXPECT_TRUE(harness.GetScreen().Pixel(8, 0));

  harness.console.DrawLine(0, 100, 639, 100);  // text row 13
  harness.console.DrawLine(0, 195, 639, 195);  // text row 25
  harness.console.Locate(24, 1);
  harness.console.PrintText("", true);
  // The scroll moves pixels up by one text row of 8, from y 100 to 92, while y 195 in row 25
  // stays.
  EXPECT_TRUE(harness.GetScreen().Pixel(100, 92));
  EXPECT_FALSE(harness.GetScreen().Pixel(100, 100));
  EXPECT_TRUE(harness.GetScreen().Pixel(100, 195));
}

}  // namespace
}  // namespace twig
