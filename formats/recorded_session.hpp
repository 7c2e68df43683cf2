#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/platform.hpp"
#include "console/time_of_day.hpp"

namespace twig {

// What the clock returns from the moment the program has taken `keys_before` keys.
struct ClockSetting {
  std::size_t keys_before = 0;
  TimeOfDay time;

  friend bool operator==(const ClockSetting&, const ClockSetting&) = default;
};

// A keys file with its clock directives taken out and kept beside the keys.
struct RecordedSession {
  std::vector<Key> keys;
  std::vector<ClockSetting> clock_settings;
};

// "{Clock=HH:MM:SS.CC}": the directive that stands in a keys file before the keys that follow a
// reading of the clock.
std::string ClockDirective(const TimeOfDay& time);

// The key notation with clock directives among the keys. Throws KeyScriptError, its offset
// counted in characters from the start of the whole text.
RecordedSession ParseRecordedSession(std::string_view utf8);

// The session up to a moment: its first `keys` keys and the clock readings taken before the
// next one.
RecordedSession SessionPrefix(const RecordedSession& session, std::size_t keys);

// The text a recording of that session writes: each key as it would be recorded alone, each
// directive before the key that followed its reading.
std::string FormatRecordedSession(const RecordedSession& session);

}  // namespace twig
