#include <gtest/gtest.h>

#include "support/console_harness.hpp"

namespace twig {
namespace {

using testing::ConsoleHarness;

struct EditCase {
  const char* keys;
  const char* line;
};

// The line exactly as edited, before any answer rule looks at it.
std::string Edit(std::string_view keys) {
  testing::ScriptedHeadless platform(std::string(keys) + "\n");
  Screen screen;
  TextOutput output(screen, platform.Top());
  KeyInput input(platform.Top(), screen, output);
  return LineEditor(screen, output, input, platform.Top()).ReadLine();
}

class LineEditorKeysTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(LineEditorKeysTest, EditsTheLineAsTheKeyTableSays) {
  EXPECT_EQ(Edit(GetParam().keys), GetParam().line) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditorKeysTest,
    ::testing::Values(EditCase{"abc", "abc"}, EditCase{"abc{Left}{Left}X", "aXc"},  // overwrite
                      EditCase{"abc{Left}{Left}{Ins}XY", "aXYbc"},                  // insert
                      EditCase{"abc{Left}{Ins}{Left}X", "aXc"},         // arrows end insert mode
                      EditCase{"abc{Left}{Ins}{Ctrl+J}X", "abX"},       // so does Ctrl+J
                      EditCase{"abc{Left}{Ins}{Backspace}X", "aXc"},    // Backspace keeps it
                      EditCase{"abcd{Left}{Left}{Ins}{Del}X", "abXd"},  // Del keeps it
                      EditCase{"ab{Left}{Ins}{Tab}", "a       b"},      // Tab keeps it and inserts
                      EditCase{"abc{Home}{Backspace}", "bc"},  // at the start: deletes forward
                      EditCase{"abc{Backspace}", "ab"}, EditCase{"abc{End}{Del}", "abc"},
                      EditCase{"abc{Home}{Del}", "bc"},
                      EditCase{"ab{Right}c", "ab c"},  // Right at the end types a blank
                      EditCase{"abc{Home}{Right}X", "aXc"},
                      EditCase{"abc{Ctrl+K}X{Ctrl+N}Y", "XbcY"},  // Home and End by Ctrl letters
                      EditCase{"abcdef{Left}{Left}{Left}{Ctrl+End}", "abc"},
                      EditCase{"abcdef{Left}{Left}{Ctrl+E}", "abcd"}, EditCase{"abc{Esc}xy", "xy"},
                      EditCase{"abc{Ctrl+U}", ""}, EditCase{"one two{Ctrl+Left}X", "one Xwo"},
                      EditCase{"one two  {Ctrl+Left}{Ctrl+Left}X", "Xne two  "},
                      EditCase{"one, two{Ctrl+B}{Ctrl+B}X", "Xne, two"},
                      EditCase{"one, two{Home}{Ctrl+Right}X", "one, Xwo"},
                      EditCase{"one{Home}{Ctrl+F}X", "oneX"}, EditCase{"abc{Tab}d", "abc     d"},
                      EditCase{"{Tab}x", "        x"}, EditCase{"ab{Up}{Down}{Ctrl+A}{F5}c", "abc"},
                      EditCase{"ab{Ctrl+H}", "a"}, EditCase{"ab{Ctrl+R}{Home}{Ctrl+R}X", "Xab"},
                      EditCase{"ab{Ctrl+I}|", "ab      |"}));

TEST(LineEditorTest, PauseKeyWaitsForAKeyOtherThanInsAndDiscardsIt) {
  EXPECT_EQ(Edit("a{Ctrl+NumLock}{Ins}{Ctrl+NumLock}zb"), "ab");
  EXPECT_EQ(Edit("a{Ctrl+PrintScreen}b{Ctrl+PrintScreen}"), "ab");
  EXPECT_EQ(Edit("a{Ctrl+NumLock}{Ctrl+PrintScreen}b"), "ab");
}

TEST(LineEditorTest, FullLineRefusesMoreCharactersWithTheBell) {
  ConsoleHarness harness(std::string(260, 'x') + "{Home}{Ins}y{Right}{End}{Right}{Tab}\n");
  EXPECT_EQ(harness.console.PromptLine(""), std::string(255, 'x'));
  EXPECT_EQ(harness.platform.headless.Bells(), 5 + 1 + 1 + 1);
}

TEST(LineEditorTest, BellForKeysWithoutACharacter) {
  ConsoleHarness harness("{Up}{Down}{Ctrl+A}{F1}\n");
  harness.console.PromptLine("");
  EXPECT_EQ(harness.platform.headless.Bells(), 3);
}

TEST(LineEditorTest, RedrawTouchesOnlyTheCellsOfTheLine) {
  ConsoleHarness harness("abcdef{Home}{Del}{Del}{Esc}\n");
  harness.console.EnterGraphicsMode();
  harness.console.DrawLine(0, 4, 639, 4);
  harness.console.PromptLine("");
  const Screen& screen = harness.GetScreen();
  for (int x = 16; x < 64; ++x) {
    EXPECT_FALSE(screen.Pixel(x, 4)) << x;  // the cells the line occupied are blank again
  }
  EXPECT_TRUE(screen.Pixel(64, 4));  // the cell after the longest line was never touched
  EXPECT_TRUE(screen.Pixel(639, 4));
}

TEST(LineEditorTest, EnterInsideTheLineGoesToTheEndOfTheLineThenTheNextRow) {
  ConsoleHarness harness(std::string(100, 'z') + "{Home}\n");
  harness.console.PromptLine("");
  EXPECT_EQ(harness.Cursor(), (CursorPlace{3, 1}));
}

TEST(LineEditorTest, LineRunsOnAndScrollsTheWindowAtTheBottom) {
  ConsoleHarness harness(std::string(100, 'q') + "\n");
  harness.console.Locate(24, 1);
  harness.console.PrintText("top");
  harness.console.Locate(1, 1);
  harness.console.PrintText("lost");
  harness.console.Locate(24, 1);
  EXPECT_EQ(harness.console.PromptLine("P"), std::string(100, 'q'));
  EXPECT_EQ(harness.Row(1), "");
  EXPECT_EQ(harness.Row(22), "P? " + std::string(77, 'q'));
  EXPECT_EQ(harness.Row(23), std::string(23, 'q'));
  EXPECT_EQ(harness.Cursor(), (CursorPlace{24, 1}));
}

TEST(LineEditorTest, CtrlCWritesBreakAfterTheTypedTextOnTheSameRow) {
  ConsoleHarness harness("hello{Home}{Ctrl+C}x");
  try {
    harness.console.PromptLine("Name ");
    FAIL();
  } catch (const RuntimeFailure& failure) {
    EXPECT_EQ(failure.Kind(), FailureKind::Break);
    harness.console.ReportFailure(failure);
  }
  EXPECT_EQ(harness.Row(1), "Name ? hello*Break*");
  EXPECT_EQ(harness.Row(2), "Hit any key to return to system");
}

}  // namespace
}  // namespace twig
