#include "console/answer_is.hpp"

#include <string>

namespace twig {

namespace {

// Only the 26 ASCII letters: code page 437's accented letters keep their case.
char UpperCaseLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool AnswerIs(std::string_view answer, std::string_view letter) {
  const std::string first = answer.empty() ? "" : std::string(1, UpperCaseLetter(answer.front()));
  return first == letter;
}

}  // namespace twig
