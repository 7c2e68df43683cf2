/*
 * Feeds typed lines to the text, integer and single parsers and checks the refusal and the value
 * each returns. A refusal is either for form, when the line does not read as one item, or for
 * size, when the number does not fit its type. The tables pair each line with its outcome, and a
 * value is compared only when the line was accepted.
 */
#include "console/answer_parsing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace twig {
namespace {

// A row that leaves out the refusal expects the line to be accepted.
struct TextCase {
  std::string line;
  std::string expected;  // ignored when refused
  Refusal refusal = Refusal::None;
};

// Blanks around the item are dropped, while blanks inside it stay. A quote counts only as the
// first character after the blanks: it protects commas and blanks up to the closing quote, or to
// the end of the line if there is none. A comma outside quotes, or text after the closing quote,
// refuses the line.
TEST(ParseTextAnswerTest, TakesOneItemAndRefusesAnythingAfterIt) {
  const TextCase cases[] = {
      {"yes", "yes"},
      {"   yes   ", "yes"},
      {"\t y", "y"},
      {"", ""},
      {"     ", ""},
      {"two words", "two words"},
      {"a\"b", "a\"b"},
      {"\x82t\x82", "\x82t\x82"},  // code page 437 bytes pass through untouched
      {"\"a, b\"", "a, b"},
      {"  \"  kept  \"  ", "  kept  "},
      {"\"to the end, ", "to the end, "},
      {"\"\"", ""},
      {"yes, please", "", Refusal::Form},
      {"a,", "", Refusal::Form},
      {",", "", Refusal::Form},
      {"\"x\"y", "", Refusal::Form},
      {"\"x\",y", "", Refusal::Form},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE("line: [" + c.line + "]");
    const ParsedAnswer<std::string> answer = ParseTextAnswer(c.line);
    EXPECT_EQ(answer.refusal, c.refusal);
    if (c.refusal == Refusal::None) {
      EXPECT_EQ(answer.value, c.expected);
    }
  }
}

// Lines that are not a number at all, refused alike by both number prompts.
const char* const kMalformedNumbers[] = {
    "+",  "-",  ".",   "-.",  "E5",    "1E",  "1E+", "1e-", "&H10", "&O7",   "10%",
    "3!", "2#", "3,4", "12a", "1.2.3", "+-5", "--5", "5-",  "x",    "1E2.5", "1 E 2 x",
};

// One list serves both parsers, so they must agree on what a number looks like. In the last entry
// only the x is wrong, since blanks within a number are accepted: 1 E 2 reads as 100.
TEST(ParseNumberAnswerTest, RefusesMalformedLinesForTheirForm) {
  for (const char* line : kMalformedNumbers) {
    SCOPED_TRACE(std::string("line: [") + line + "]");
    EXPECT_EQ(ParseIntegerAnswer(line).refusal, Refusal::Form);
    EXPECT_EQ(ParseSingleAnswer(line).refusal, Refusal::Form);
  }
}

struct IntegerCase {
  std::string line;
  int expected;  // ignored when refused
  Refusal refusal = Refusal::None;
};

TEST(ParseIntegerAnswerTest, ReadsTheNumberAndRoundsItExactlyHalvesToEven) {
  const IntegerCase cases[] = {
      {"", 0},
      {"    ", 0},
      {"  7  ", 7},
      {"\t7", 7},
      {"1 2", 12},
      {"1 000", 1000},
      {"1\n2", 12},
      {"- 5", -5},
      {"+5", 5},
      {"-0", 0},
      {"007", 7},
      {"5.", 5},
      {".5", 0},
      {"0.5", 0},
      {"1.5", 2},
      {"2.5", 2},
      {"3.5", 4},
      {"-0.5", 0},
      {"-2.5", -2},
      {"2.51", 3},
      {"2.5000000000000000000001", 3},
      {"0.4999999999999999999999", 0},
      {"1e3", 1000},
      {"1D2", 100},
      {"1d+2", 100},
      {"15E-1", 2},
      {"25E-1", 2},
      {"1 E 2", 100},
      {"0.00032767E8", 32767},
      {"327670000E-4", 32767},
      {"0.09", 0},
      {"0E99999", 0},
      {"1E-99999", 0},
      {"-32768", -32768},
      {"-32768.5", -32768},
      {"32767", 32767},
      {"32767.4", 32767},
      {"32767.4999999999999999999999", 32767},
      {"32766.5", 32766},
      {"32767.5", 0, Refusal::Size},
      {"-32768.5000001", 0, Refusal::Size},
      {"-32769", 0, Refusal::Size},
      {"40000", 0, Refusal::Size},
      {"100000", 0, Refusal::Size},
      {"1E10", 0, Refusal::Size},
      {"1E99999999999", 0, Refusal::Size},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE("line: [" + c.line + "]");
    const ParsedAnswer<Integer> answer = ParseIntegerAnswer(c.line);
    EXPECT_EQ(answer.refusal, c.refusal);
    if (c.refusal == Refusal::None) {
      EXPECT_EQ(answer.value.Value(), c.expected);
    }
  }
}

struct SingleCase {
  std::string line;
  Single expected;  // ignored when refused
  Refusal refusal = Refusal::None;
};

// A number too small for a single becomes 0, but one too large is refused. Ties go to the even
// neighbour: 16777217 lies halfway between 16777216 and 16777218 and gives the former, while
// 16777219 gives 16777220.
TEST(ParseSingleAnswerTest, RoundsTheExactValueOnceToTheNearestSingle) {
  const Single one_up = std::nextafter(1.0F, 2.0F);
  const SingleCase cases[] = {
      {"", 0.0F},
      {"  2.5  ", 2.5F},
      {"-2.5", -2.5F},
      {"0.1", 0.1F},
      {"1 000", 1000.0F},
      {"1D2", 100.0F},
      {".5e1", 5.0F},
      {"16777217", 16777216.0F},
      {"16777219", 16777220.0F},
      // Exactly halfway between 1 and the next single, then a hair above: rounding through a
      // double first would land on the tie both times.
      {"1.000000059604644775390625", 1.0F},
      {"1.0000000596046447753906250000001", one_up},
      {"3.4028235E38", std::numeric_limits<Single>::max()},
      {"1E-45", std::numeric_limits<Single>::denorm_min()},
      {"1E-46", 0.0F},
      {"1E-99999", 0.0F},
      {"0E99999", 0.0F},
      {"3.4028236E38", 0.0F, Refusal::Size},
      {"-1E39", 0.0F, Refusal::Size},
      {"1E99999999999", 0.0F, Refusal::Size},
  };
  for (const SingleCase& c : cases) {
    SCOPED_TRACE("line: [" + c.line + "]");
    const ParsedAnswer<Single> answer = ParseSingleAnswer(c.line);
    EXPECT_EQ(answer.refusal, c.refusal);
    if (c.refusal == Refusal::None) {
      EXPECT_EQ(answer.value, c.expected);
    }
  }
}

// A full line can hold an exponent hundreds of digits long; the parsers must neither loop over
// its value nor lose the mantissa's own scale when they saturate it.
TEST(ParseNumberAnswerTest, HandlesExponentsOfHundredsOfDigits) {
  // As an exponent, 250 nines exceed what a built-in integer can hold. The sign then decides: a
  // positive one is refused for size, a negative one gives 0.
  const std::string nines(250, '9');
  EXPECT_EQ(ParseIntegerAnswer("1E" + nines).refusal, Refusal::Size);
  EXPECT_EQ(ParseSingleAnswer("1E" + nines).refusal, Refusal::Size);
  EXPECT_EQ(ParseIntegerAnswer("1E-" + nines).value.Value(), 0);
  EXPECT_EQ(ParseSingleAnswer("1E-" + nines).value, 0.0F);

  // The 1 stands in the 250th decimal place, so its own scale of -250 and the exponent of 250
  // cancel to exactly 1. Limiting either one below 250 by itself would break the balance.
  const std::string tiny_one = "0." + std::string(249, '0') + "1E250";
  EXPECT_EQ(ParseIntegerAnswer(tiny_one).value.Value(), 1);
  EXPECT_EQ(ParseSingleAnswer(tiny_one).value, 1.0F);
}

}  // namespace
}  // namespace twig
