/*
 * Checks how a runtime failure is shown on the console and how its address is formed. The console
 * tests put the cursor somewhere, report a failure and read back rows and cursor; the harness's
 * script supplies the key that the report waits for. The last test needs no console and compares
 * locations directly.
 */
#include <gtest/gtest.h>

#include "support/console_harness.hpp"

namespace twig {
namespace {

using testing::ConsoleHarness;

RuntimeFailure Failure(FailureKind kind) { return RuntimeFailure(kind); }

// Builds the expected line with the location of the same Failure function, so the address in it
// agrees with the reported one without being written out here.
std::string ReportLine(FailureKind kind) {
  return std::string(FailureMessage(kind)) +
         " in line No line number in module TWIGLG   at address " +
         Failure(kind).Location().ToText();
}

TEST(FailureReportTest, ReportLinePassedOverRowRequestAndTheTextScreenAfterTheKey) {
  ConsoleHarness harness("x");
  harness.console.EnterGraphicsMode();
  harness.console.PrintText("before");
  harness.console.ReportFailure(Failure(FailureKind::Overflow));
  EXPECT_EQ(harness.Row(1), "before");
  EXPECT_EQ(harness.Row(2), ReportLine(FailureKind::Overflow));
  // The message takes 8 characters, the fixed text 54 and the address 9.
  EXPECT_EQ(harness.Row(2).size(), 71u);
  EXPECT_EQ(harness.Row(3), "");
  EXPECT_EQ(harness.Row(4), "Hit any key to return to system");
  EXPECT_EQ(harness.Cursor(), (CursorPlace{5, 1}));
  harness.console.SwitchBackToTextScreen();
  EXPECT_EQ(harness.GetScreen().Mode(), ScreenMode::Text);
  EXPECT_EQ(harness.Row(2), "");
  EXPECT_EQ(harness.Cursor(), (CursorPlace{1, 1}));
}

TEST(FailureReportTest, LongReportRunsOnIntoTheNextRow) {
  ConsoleHarness harness("x");
  harness.console.ReportFailure(Failure(FailureKind::SubscriptOutOfRange));
  const std::string line = ReportLine(FailureKind::SubscriptOutOfRange);
  // 22 + 54 + 9 characters: 80 fill row 2 and five go on to row 3, which moves the request from
  // row 4 to row 5.
  ASSERT_EQ(line.size(), 85u);
  EXPECT_EQ(harness.Row(2), line.substr(0, 80));
  EXPECT_EQ(harness.Row(3), line.substr(80));
  EXPECT_EQ(harness.Row(5), "Hit any key to return to system");
}

TEST(FailureReportTest, OnRowTwentyFiveTheWholeScreenScrolls) {
  ConsoleHarness harness("x");
  harness.console.Locate(1, 1);
  harness.console.PrintText("first");
  harness.console.Locate(25, 1);
  harness.console.PrintText("bottom");
  harness.console.ReportFailure(Failure(FailureKind::DivisionByZero));
  // Four whole-screen scrolls: before and after the report line, before the request and after it.
  EXPECT_EQ(harness.Row(21), "bottom");
  // Printed on row 25 after the first scroll, then raised by the three that follow.
  EXPECT_EQ(harness.Row(22), ReportLine(FailureKind::DivisionByZero));
  EXPECT_EQ(harness.Row(23), "");
  EXPECT_EQ(harness.Row(24), "Hit any key to return to system");
  EXPECT_EQ(harness.Cursor(), (CursorPlace{25, 1}));
}

TEST(FailureReportTest, TypedAheadKeysDoNotAnswerTheRequestButTheScriptDoes) {
  ConsoleHarness harness("{Enter}");
  harness.console.ReportFailure(Failure(FailureKind::Break));
  // A break has no address line and no blank row before the request, and at the start of a row it
  // uses that row.
  EXPECT_EQ(harness.Row(1), "*Break*");
  EXPECT_EQ(harness.Row(2), "Hit any key to return to system");
}

TEST(FailureReportTest, BreakPastTheEndOfTheBottomRowStartsAnOrdinaryLine) {
  // The prompt's "? " and 78 characters fill all 80 columns. Ctrl+C then raises the failure, and
  // the last x answers the request.
  ConsoleHarness harness(std::string(78, 'x') + "{Ctrl+C}x");
  harness.console.Locate(24, 1);
  try {
    harness.console.PromptLine("");
    // FAIL returns from the test, so the rows below are checked only after a failure was caught
    // and reported.
    FAIL();
  } catch (const RuntimeFailure& failure) {
    harness.console.ReportFailure(failure);
  }
  // The window scrolled for "*Break*"; the new line after the key scrolled the whole screen.
  EXPECT_EQ(harness.Row(22), "? " + std::string(78, 'x'));
  EXPECT_EQ(harness.Row(23), "*Break*");
  EXPECT_EQ(harness.Row(24), "Hit any key to return to system");
}

// A place is its file and its function: a statement on another line keeps its location, so moving
// code around a failing statement changes no report.
TEST(FailureLocationTest, NamesTheFailingPlaceInTwoHexGroupsWhateverItsLine) {
  const SourcePlace here = SourcePlace::Here();
  const SourcePlace next = SourcePlace::Here();
  const FailureLocation location = FailureLocation::Of(here);
  EXPECT_EQ(location.ToText(), FailureLocation::Of(next).ToText());
  // TestBody is the method that the TEST macro puts this code in.
  EXPECT_STREQ(here.function, "TestBody");
  EXPECT_EQ(location.ToText().size(), 9u);
  EXPECT_EQ(location.ToText()[4], ':');
  EXPECT_NE(location.ToText(), FailureLocation{}.ToText());
  // Changing one part at a time shows that the file alone decides the segment and the function
  // alone the offset.
  const FailureLocation other_function = FailureLocation::Of({here.file, "Other"});
  const FailureLocation other_file = FailureLocation::Of({"other.cpp", here.function});
  EXPECT_EQ(other_function.segment, location.segment);
  EXPECT_NE(other_function.offset, location.offset);
  EXPECT_NE(other_file.segment, location.segment);
  EXPECT_EQ(other_file.offset, location.offset);
}

}  // namespace
}  // namespace twig
