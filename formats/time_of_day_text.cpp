/*
 * Converts a time of day to and from its fixed text of eleven characters. Parsing checks the
 * length and separators before it reads digit pairs at fixed positions.
 */
#include "formats/time_of_day_text.hpp"

#include <cstdio>

namespace twig {

namespace {

// Reads two characters without a bounds check, so the caller must have checked the length. "47"
// gives 4 * 10 + 7 = 47, which passes a limit of 59 but not one of 23.
std::optional<int> TwoDigits(std::string_view text, std::size_t at, int limit) {
  const char high = text[at];
  const char low = text[at + 1];
  if (high < '0' || high > '9' || low < '0' || low > '9') {
    return std::nullopt;
  }
  const int value = (high - '0') * 10 + (low - '0');
  if (value > limit) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text) {
  if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') {
    return std::nullopt;
  }
  const auto hours = TwoDigits(text, 0, 23);
  const auto minutes = TwoDigits(text, 3, 59);
  const auto seconds = TwoDigits(text, 6, 59);
  const auto hundredths = TwoDigits(text, 9, 99);
  if (!hours || !minutes || !seconds || !hundredths) {
    return std::nullopt;
  }
  return TimeOfDay{*hours, *minutes, *seconds, *hundredths};
}

std::string FormatTimeOfDay(const TimeOfDay& time) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", time.hours, time.minutes, time.seconds,
                time.hundredths);
  return text;
}

}  // namespace twig
