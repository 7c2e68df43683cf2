#include "console/answer_is.hpp"

#include <gtest/gtest.h>

#include <string>

namespace twig {
namespace {

struct AnswerIsCase {
  std::string answer;
  std::string letter;
  bool expected;
};

TEST(AnswerIsTest, ComparesTheUpperCasedFirstCharacterAsAString) {
  const AnswerIsCase cases[] = {
      {"y", "Y", true},
      {"Y", "Y", true},
      {"yes", "Y", true},
      {"n", "Y", false},
      {"?", "Y", false},
      {"", "Y", false},
      {" y", "Y", false},       // leading blanks are the text
                                // parser's to remove
      {"yes", "YES", false},    // one character against the whole letter text
      {"\x81", "\x9A", false},  // code page 437's accented letters keep their case
      {"{", "[", false},        // neighbours of a..z are not letters
  };
  for (const AnswerIsCase& c : cases) {
    SCOPED_TRACE("answer: [" + c.answer + "], letter: [" + c.letter + "]");
    EXPECT_EQ(AnswerIs(c.answer, c.letter), c.expected);
  }
}

}  // namespace
}  // namespace twig
