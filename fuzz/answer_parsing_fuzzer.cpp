// The answer parsers of the three prompts on any bytes: they never crash, and what they take is
// what the rules allow. A number is checked against the C library's reading of the same text with
// the ignored characters removed; a text answer against the rules of its form.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/answer_parsing.hpp"
#include "fuzz/fuzz_check.hpp"

namespace twig::fuzz {

namespace {

bool IsLeadingBlank(char c) { return c == ' ' || c == '\t'; }

void CheckTextAnswer(std::string_view line) {
  const ParsedAnswer<std::string> answer = ParseTextAnswer(line);
  Require(answer.refusal != Refusal::Size, "a text answer is never refused for its size");
  std::size_t start = 0;
  while (start < line.size() && IsLeadingBlank(line[start])) {
    ++start;
  }
  const std::string_view rest = line.substr(start);
  if (!rest.empty() && rest.front() == '"') {
    const std::size_t closing = rest.find('"', 1);
    const std::string_view quoted =
        rest.substr(1, closing == std::string_view::npos ? std::string_view::npos : closing - 1);
    const bool only_blanks_after =
        closing == std::string_view::npos ||
        rest.find_first_not_of(' ', closing + 1) == std::string_view::npos;
    Require(answer.Accepted() == only_blanks_after, "only blanks may follow a closing quote");
    Require(!answer.Accepted() || answer.value == quoted,
            "a quoted answer is what the quotes hold");
    return;
  }
  const bool has_comma = rest.find(',') != std::string_view::npos;
  Require(answer.Accepted() == !has_comma, "an unquoted answer is refused only for a comma");
  if (answer.Accepted()) {
    const std::size_t last = rest.find_last_not_of(' ');
    Require(answer.value == rest.substr(0, last == std::string_view::npos ? 0 : last + 1),
            "an unquoted answer is the line without its leading and trailing blanks");
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) {
    ++at;
  }
  return at;
}

// Sign, digits with at most one decimal point and at least one digit, then an optional exponent.
bool IsUsualNumber(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    ++at;
  }
  const std::size_t whole_end = SkipDigits(text, at);
  std::size_t digits = whole_end - at;
  at = whole_end;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fraction_end = SkipDigits(text, at + 1);
    digits += fraction_end - at - 1;
    at = fraction_end;
  }
  if (digits == 0) {
    return false;
  }
  if (at < text.size() && text[at] == 'E') {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      ++at;
    }
    const std::size_t exponent_end = SkipDigits(text, at);
    if (exponent_end == at) {
      return false;
    }
    at = exponent_end;
  }
  return at == text.size();
}

// The number without the blanks, tabs and line feeds that may stand anywhere in it, D and e
// written as E; whether that is a number of the usual form (or nothing, which is zero).
bool ReadsAsNumber(std::string_view line, std::string& squeezed) {
  for (const char c : line) {
    if (c == ' ' || c == '\t' || c == '\n') {
      continue;
    }
    squeezed += (c == 'd' || c == 'D' || c == 'e') ? 'E' : c;
  }
  return squeezed.empty() || IsUsualNumber(squeezed);
}

// Close enough to a half that the C library's extended reading cannot tell the side of the tie.
bool NearAHalf(long double value) {
  const long double fraction = value - std::floor(value);
  return std::fabs(fraction - 0.5L) < 1e-9L;
}

void CheckNumberAnswers(std::string_view line) {
  const ParsedAnswer<Integer> integer = ParseIntegerAnswer(line);
  const ParsedAnswer<Single> single = ParseSingleAnswer(line);
  std::string squeezed;
  const bool number = ReadsAsNumber(line, squeezed);
  Require((integer.refusal == Refusal::Form) == !number, "an integer is refused for its form");
  Require((single.refusal == Refusal::Form) == !number, "a single is refused for its form");
  if (!number) {
    return;
  }
  if (squeezed.empty()) {
    Require(integer.Accepted() && integer.value == 0 && single.Accepted() && single.value == 0,
            "a blank line is zero");
    return;
  }
  const float expected_single = std::strtof(squeezed.c_str(), nullptr);
  Require(single.Accepted() == std::isfinite(expected_single), "a single overflows when infinite");
  Require(!single.Accepted() || single.value == expected_single,
          "a single is the nearest single to the number typed");

  const long double exact = std::strtold(squeezed.c_str(), nullptr);
  const bool fits = exact >= -32768.5L && exact < 32767.5L;
  if (!NearAHalf(exact) || std::fabs(exact) > 32769) {
    Require(integer.Accepted() == fits, "an integer overflows when its rounding leaves 16 bits");
    Require(!integer.Accepted() || integer.value.Value() == std::nearbyint(exact),
            "an integer is the number rounded, halves to even");
  } else if (integer.Accepted()) {
    Require(std::fabs(integer.value.Value() - exact) <= 0.5L + 1e-9L,
            "an integer is the number rounded");
  }
}

}  // namespace

}  // namespace twig::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  twig::fuzz::CheckTextAnswer(line);
  twig::fuzz::CheckNumberAnswers(line);
  return 0;
}
