/*
 * Builds the framed title as 21 strings, prints them from the top of a cleared screen, and then
 * asks the first question below. The answer goes back through the caller's string, which later
 * decides how the starting genes are set.
 */
#include "breeding/title.hpp"

#include <array>
#include <string>
#include <string_view>

#include "version.hpp"

namespace twig {

namespace {

// Code page 437 frame characters.
constexpr char kDoubleHorizontal = '\xCD';
constexpr char kDoubleVertical = '\xBA';
constexpr char kSingleHorizontal = '\xC4';
// Columns between the two side frames, so a whole row takes 77. Rows typed out in Banner have to
// be padded to this width by hand.
constexpr int kInnerWidth = 75;

std::string Framed(char left, const std::string& inner, char right) { return left + inner + right; }

std::string Centred(std::string_view text) {
  // An odd spare blank goes to the right: 10 characters get 32 blanks before and 33 after. The
  // text must not exceed 75 characters, because the subtraction is unsigned and would wrap.
  const auto left = (kInnerWidth - text.size()) / 2;
  return Framed(kDoubleVertical,
                std::string(left, ' ') + std::string(text) +
                    std::string(kInnerWidth - left - text.size(), ' '),
                kDoubleVertical);
}

// In the typed rows the blank after \xBA also ends the escape, which would otherwise swallow a
// following hex digit such as the f of "file".
std::array<std::string, 21> Banner() {
  const std::string empty = Framed(kDoubleVertical, std::string(kInnerWidth, ' '), kDoubleVertical);
  return {
      Framed('\xC9', std::string(kInnerWidth, kDoubleHorizontal), '\xBB'),
      empty,
      Centred("TWIGLINGS"),
      Centred(std::string(9, kSingleHorizontal)),
      empty,
      Centred("VERSION " + std::string(kBannerVersion)),
      empty,
      Centred("Breed tree-like biomorphs by cumulative selection"),
      Centred("Rebuilt for today's machines, true to every pixel"),
      Framed('\xC7', std::string(kInnerWidth, kSingleHorizontal), '\xB6'),
      empty,
      empty,
      "\xBA This program is based  on the one  Tobias Quennell  describes in his book \xBA",
      "\xBA 'The Patient Gardener'. If you want to know  what each bit does, read the \xBA",
      "\xBA file  'TWG.DOC'  which will  describe  how  the data is  coded and  used. \xBA",
      "\xBA If, however, you just want to see  the computer drawing  pretty patterns, \xBA",
      "\xBA the questions you are  asked in the program are self explanatory once you \xBA",
      "\xBA get going. In order to get the hang of it, use the default starting genes \xBA",
      "\xBA which    means    replying   N   to    the    second    two    questions. \xBA",
      empty,
      Framed('\xC8', std::string(kInnerWidth, kDoubleHorizontal), '\xBC'),
  };
}

}  // namespace

void ShowTitle(Console& console) {
  console.ClearScreen();
  for (const std::string& row : Banner()) {
    console.BreakCheck();
    console.PrintText(row, true);
  }
}

void AskFirstQuestion(Console& console, std::string& answer) {
  // The banner fills rows 1 to 21, which leaves row 22 blank above the question.
  console.Locate(23, 3);
  answer = console.PromptLine("Do you want to define the initial gene values yourself ");
}

}  // namespace twig
