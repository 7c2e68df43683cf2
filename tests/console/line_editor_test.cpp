/*
 * Checks the line editor key by key, and then as PromptLine uses it on a screen. Edit runs a
 * LineEditor alone on a scripted platform and returns the raw line, which suits the table of key
 * sequences. The remaining tests go through ConsoleHarness, because they look at bells, pixels,
 * scrolling and the cursor, which the returned line does not show.
 */
#include <gtest/gtest.h>

#include "support/console_harness.hpp"

namespace twig {
namespace {

using testing::ConsoleHarness;

struct EditCase {
  const char* name;
  const char* keys;
  const char* line;
};

// Failure messages and test lists show the keys, never the pointers' bytes.
void PrintTo(const EditCase& edit, std::ostream* out) { *out << edit.keys; }

// The line exactly as edited, before any answer rule looks at it.
std::string Edit(std::string_view keys) {
  // The added newline is the Enter that ends ReadLine, so a key sequence passed in must not
  // contain one of its own.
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

// A case's line shows where the cursor stood and which mode was on. In "abc{Left}{Ins}{Left}X" the
// cursor goes to c, insert mode starts, and the second Left moves to b and ends it, so X replaces
// b: "aXc". With Backspace in place of that Left, b is deleted and insert mode stays on, so X goes
// in before c, again "aXc". A tab after "abc" adds 5 blanks to reach offset 8.
INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditorKeysTest,
    ::testing::Values(
        EditCase{"Typing", "abc", "abc"}, EditCase{"TypingOverwrites", "abc{Left}{Left}X", "aXc"},
        EditCase{"InsInserts", "abc{Left}{Left}{Ins}XY", "aXYbc"},
        EditCase{"ArrowsEndInsertMode", "abc{Left}{Ins}{Left}X", "aXc"},
        EditCase{"CtrlJEndsInsertMode", "abc{Left}{Ins}{Ctrl+J}X", "abX"},
        EditCase{"BackspaceKeepsInsertMode", "abc{Left}{Ins}{Backspace}X", "aXc"},
        EditCase{"DelKeepsInsertMode", "abcd{Left}{Left}{Ins}{Del}X", "abXd"},
        EditCase{"TabKeepsInsertModeAndInserts", "ab{Left}{Ins}{Tab}", "a       b"},
        EditCase{"BackspaceAtTheStartDeletesForward", "abc{Home}{Backspace}", "bc"},
        EditCase{"BackspaceAtTheEnd", "abc{Backspace}", "ab"},
        EditCase{"DelAtTheEndDoesNothing", "abc{End}{Del}", "abc"},
        EditCase{"DelAtTheStart", "abc{Home}{Del}", "bc"},
        EditCase{"RightAtTheEndTypesABlank", "ab{Right}c", "ab c"},
        EditCase{"RightMovesOver", "abc{Home}{Right}X", "aXc"},
        EditCase{"CtrlKAndCtrlNAreHomeAndEnd", "abc{Ctrl+K}X{Ctrl+N}Y", "XbcY"},
        EditCase{"CtrlEndErasesToTheEnd", "abcdef{Left}{Left}{Left}{Ctrl+End}", "abc"},
        EditCase{"CtrlEErasesToTheEnd", "abcdef{Left}{Left}{Ctrl+E}", "abcd"},
        EditCase{"EscErasesTheLine", "abc{Esc}xy", "xy"},
        EditCase{"CtrlUErasesTheLine", "abc{Ctrl+U}", ""},
        EditCase{"CtrlLeftGoesToTheWordStart", "one two{Ctrl+Left}X", "one Xwo"},
        EditCase{"CtrlLeftSkipsTrailingBlanks", "one two  {Ctrl+Left}{Ctrl+Left}X", "Xne two  "},
        EditCase{"CtrlBSkipsPunctuation", "one, two{Ctrl+B}{Ctrl+B}X", "Xne, two"},
        EditCase{"CtrlRightGoesToTheNextWord", "one, two{Home}{Ctrl+Right}X", "one, Xwo"},
        EditCase{"CtrlFAtTheLastWordGoesToTheEnd", "one{Home}{Ctrl+F}X", "oneX"},
        EditCase{"TabGoesToTheNextStop", "abc{Tab}d", "abc     d"},
        EditCase{"TabAtTheStart", "{Tab}x", "        x"},
        EditCase{"KeysWithoutACharacterChangeNothing", "ab{Up}{Down}{Ctrl+A}{F5}c", "abc"},
        EditCase{"CtrlHIsBackspace", "ab{Ctrl+H}", "a"},
        EditCase{"CtrlRIsIns", "ab{Ctrl+R}{Home}{Ctrl+R}X", "Xab"},
        EditCase{"CtrlIIsTab", "ab{Ctrl+I}|", "ab      |"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(LineEditorTest, PauseKeyWaitsForAKeyOtherThanInsAndDiscardsIt) {
  // The z is swallowed, so neither Ins nor the second Ctrl+NumLock ended the pause. In the last
  // case b is kept, because Ctrl+PrintScreen was the key that ended it.
  EXPECT_EQ(Edit("a{Ctrl+NumLock}{Ins}{Ctrl+NumLock}zb"), "ab");
  EXPECT_EQ(Edit("a{Ctrl+PrintScreen}b{Ctrl+PrintScreen}"), "ab");
  EXPECT_EQ(Edit("a{Ctrl+NumLock}{Ctrl+PrintScreen}b"), "ab");
}

TEST(LineEditorTest, FullLineRefusesMoreCharactersWithTheBell) {
  ConsoleHarness harness(std::string(260, 'x') + "{Home}{Ins}y{Right}{End}{Right}{Tab}\n");
  EXPECT_EQ(harness.console.PromptLine(""), std::string(255, 'x'));
  // Of 260 characters 255 are taken and 5 ring. The refused insertion of y rings once, Right at
  // the end rings because it would type a blank, and Tab rings once; Right inside the line just
  // moves.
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
  // The "? " covers x 0 to 15 and the six letters x 16 to 63, at 8 pixels a cell. The drawn line
  // at y 4 runs through that text row, so a redraw that blanked one cell too many would erase it
  // at x 64.
  for (int x = 16; x < 64; ++x) {
    EXPECT_FALSE(screen.Pixel(x, 4)) << x;  // the cells the line occupied are blank again
  }
  EXPECT_TRUE(screen.Pixel(64, 4));  // the cell after the longest line was never touched
  EXPECT_TRUE(screen.Pixel(639, 4));
}

TEST(LineEditorTest, EnterInsideTheLineGoesToTheEndOfTheLineThenTheNextRow) {
  ConsoleHarness harness(std::string(100, 'z') + "{Home}\n");
  harness.console.PromptLine("");
  // The prompt and 100 characters take 102 cells, rows 1 and 2. Going down from the cursor's own
  // row after Home would end on row 2.
  EXPECT_EQ(harness.Cursor(), (CursorPlace{3, 1}));
}

TEST(LineEditorTest, LineRunsOnAndScrollsTheWindowAtTheBottom) {
  ConsoleHarness harness(std::string(100, 'q') + "\n");
  harness.console.Locate(24, 1);
  harness.console.PrintText("top");
  harness.console.Locate(1, 1);
  harness.console.PrintText("lost");
  harness.console.Locate(24, 1);
  // "P? " exactly covers "top". The first 77 characters fill row 24, the other 23 need a scroll,
  // and Enter scrolls once more, so the line ends up on rows 22 and 23 and "lost" is gone.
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
  // ReportFailure writes "*Break*" at the cursor, so the editor has to move from Home to the end
  // of the text before it raises the break.
  EXPECT_EQ(harness.Row(1), "Name ? hello*Break*");
  EXPECT_EQ(harness.Row(2), "Hit any key to return to system");
}

}  // namespace
}  // namespace twig
