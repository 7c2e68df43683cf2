#include "console/answer_parsing.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace twig {

namespace {

template <typename T>
ParsedAnswer<T> Refused(Refusal refusal) {
  return {T{}, refusal};
}

bool IsBlank(char c) { return c == ' '; }
bool IsLeadingBlank(char c) { return c == ' ' || c == '\t'; }
bool IsIgnoredInNumber(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsDecimalPoint(char c) { return c == '.'; }
bool IsExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

std::string_view SkipLeadingBlanks(std::string_view line) {
  const auto start = std::find_if_not(line.begin(), line.end(), IsLeadingBlank);
  return line.substr(static_cast<std::size_t>(start - line.begin()));
}

bool OnlyBlanks(std::string_view rest) { return std::all_of(rest.begin(), rest.end(), IsBlank); }

ParsedAnswer<std::string> QuotedAnswer(std::string_view after_quote) {
  const std::size_t closing = after_quote.find('"');
  if (closing == std::string_view::npos) {
    return {std::string(after_quote)};
  }
  if (!OnlyBlanks(after_quote.substr(closing + 1))) {
    return Refused<std::string>(Refusal::Form);
  }
  return {std::string(after_quote.substr(0, closing))};
}

ParsedAnswer<std::string> UnquotedAnswer(std::string_view rest) {
  if (rest.find(',') != std::string_view::npos) {
    return Refused<std::string>(Refusal::Form);
  }
  const std::size_t last = rest.find_last_not_of(' ');
  if (last == std::string_view::npos) {
    return {std::string()};
  }
  return {std::string(rest.substr(0, last + 1))};
}

// Reads the characters of a typed number one by one, passing over the blanks, tabs and line feeds
// that may stand anywhere inside it ("1 000").
class NumberScanner {
 public:
  explicit NumberScanner(std::string_view line) : rest_(line) {}

  bool AtEnd() {
    SkipIgnored();
    return rest_.empty();
  }

  // The next character, consumed, when `accepts` it.
  std::optional<char> TakeIf(bool (*accepts)(char)) {
    SkipIgnored();
    if (rest_.empty() || !accepts(rest_.front())) {
      return std::nullopt;
    }
    const char taken = rest_.front();
    rest_.remove_prefix(1);
    return taken;
  }

  std::string TakeDigits() {
    std::string digits;
    while (const auto digit = TakeIf(IsDigit)) {
      digits += *digit;
    }
    return digits;
  }

 private:
  void SkipIgnored() {
    while (!rest_.empty() && IsIgnoredInNumber(rest_.front())) {
      rest_.remove_prefix(1);
    }
  }

  std::string_view rest_;
};

// A typed number held exactly: ±0.digits × 10^point, the digits without leading or trailing
// zeros (none for zero). Rounding from this form, not from a binary approximation, keeps long
// digit strings such as 32767.4999999999999999999999 on the right side of a tie.
struct DecimalNumber {
  bool negative = false;
  std::string digits;
  long long point = 0;
};

// Any exponent beyond this gives the same answer as the limit itself, for any line that fits in
// memory; stopping there keeps an exponent of hundreds of digits cheap.
constexpr long long kExponentLimit = 1'000'000'000'000LL;

std::optional<long long> ScanExponent(NumberScanner& scanner) {
  const auto sign = scanner.TakeIf(IsSign);
  const std::string digits = scanner.TakeDigits();
  if (digits.empty()) {
    return std::nullopt;
  }
  long long exponent = 0;
  for (const char digit : digits) {
    exponent = std::min(exponent * 10 + (digit - '0'), kExponentLimit);
  }
  return sign == '-' ? -exponent : exponent;
}

void Normalise(DecimalNumber& number) {
  const std::size_t first = number.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    number = DecimalNumber{};
    return;
  }
  number.point -= static_cast<long long>(first);
  number.digits.erase(0, first);
  number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

// Nothing when the line is not a number; an empty or blank line is zero.
std::optional<DecimalNumber> ScanNumber(std::string_view line) {
  NumberScanner scanner(line);
  DecimalNumber number;
  if (scanner.AtEnd()) {
    return number;
  }
  number.negative = scanner.TakeIf(IsSign) == '-';
  number.digits = scanner.TakeDigits();
  number.point = static_cast<long long>(number.digits.size());
  if (scanner.TakeIf(IsDecimalPoint)) {
    number.digits += scanner.TakeDigits();
  }
  if (number.digits.empty()) {
    return std::nullopt;
  }
  if (scanner.TakeIf(IsExponentLetter)) {
    const auto exponent = ScanExponent(scanner);
    if (!exponent) {
      return std::nullopt;
    }
    number.point += *exponent;
  }
  if (!scanner.AtEnd()) {
    return std::nullopt;
  }
  Normalise(number);
  return number;
}

// Whether the digits after the whole part take the magnitude up: above a half, or exactly a half
// with an odd whole part. Trailing zeros are gone, so a 5 followed by anything is above a half.
bool FractionRoundsUp(std::string_view fraction, long long whole) {
  if (fraction.empty() || fraction.front() != '5') {
    return !fraction.empty() && fraction.front() > '5';
  }
  return fraction.size() > 1 || whole % 2 != 0;
}

// More whole digits than this cannot fit in 16 bits whatever they are.
constexpr long long kIntegerWholeDigits = 5;

ParsedAnswer<Integer> RoundToIntegerAnswer(const DecimalNumber& number) {
  if (number.point > kIntegerWholeDigits) {
    return Refused<Integer>(Refusal::Size);
  }
  if (number.point < 0) {
    return {Integer{}};  // below 0.1
  }
  const auto whole_digits = static_cast<std::size_t>(number.point);
  long long magnitude = 0;
  for (std::size_t i = 0; i < whole_digits; ++i) {
    magnitude = magnitude * 10 + (i < number.digits.size() ? number.digits[i] - '0' : 0);
  }
  const std::string_view digits = number.digits;
  if (FractionRoundsUp(digits.substr(std::min(whole_digits, digits.size())), magnitude)) {
    ++magnitude;
  }
  const long long value = number.negative ? -magnitude : magnitude;
  if (value < Integer::kMin || value > Integer::kMax) {
    return Refused<Integer>(Refusal::Size);
  }
  return {Integer(value)};
}

// Beyond 10^±100 every value is infinite or zero as a single; saturating there keeps the text
// given to strtof short.
constexpr long long kSingleDecimalPointLimit = 100;

ParsedAnswer<Single> RoundToSingleAnswer(const DecimalNumber& number) {
  if (number.digits.empty()) {
    return {0.0F};
  }
  const long long point =
      std::clamp(number.point, -kSingleDecimalPointLimit, kSingleDecimalPointLimit);
  const long long exponent = point - static_cast<long long>(number.digits.size());
  // Integral digits and an exponent: no decimal point, so the locale's has no say. glibc's strtof
  // rounds the exact decimal value once, to nearest with ties to even.
  const std::string text =
      (number.negative ? "-" : "") + number.digits + "e" + std::to_string(exponent);
  const Single value = std::strtof(text.c_str(), nullptr);
  if (std::isinf(value)) {
    return Refused<Single>(Refusal::Size);
  }
  return {value};
}

}  // namespace

ParsedAnswer<std::string> ParseTextAnswer(std::string_view line) {
  const std::string_view rest = SkipLeadingBlanks(line);
  if (!rest.empty() && rest.front() == '"') {
    return QuotedAnswer(rest.substr(1));
  }
  return UnquotedAnswer(rest);
}

ParsedAnswer<Integer> ParseIntegerAnswer(std::string_view line) {
  const auto number = ScanNumber(line);
  return number ? RoundToIntegerAnswer(*number) : Refused<Integer>(Refusal::Form);
}

ParsedAnswer<Single> ParseSingleAnswer(std::string_view line) {
  const auto number = ScanNumber(line);
  return number ? RoundToSingleAnswer(*number) : Refused<Single>(Refusal::Form);
}

}  // namespace twig
