/*
 * Splits a keys text into its keys and the clock directives among them, and turns such a session
 * back into text. The parser walks the text once, hands each stretch between directives to
 * ParseKeyScript, and stores each clock reading with the number of keys gathered before it. Those
 * counts therefore never decrease, and FormatRecordedSession relies on that order when it merges
 * the two lists again.
 */
#include "formats/recorded_session.hpp"

#include <algorithm>
#include <iterator>

#include "formats/key_script.hpp"
#include "formats/time_of_day_text.hpp"

namespace twig {

namespace {

constexpr std::string_view kDirectiveStart = "{Clock=";

class RecordedSessionParser {
 public:
  explicit RecordedSessionParser(std::string_view text) : text_(text) {}

  RecordedSession Parse() {
    std::size_t at = 0;
    while (at < text_.size()) {
      if (text_.substr(at, 2) == "{{") {
        // Both braces are skipped at once; otherwise the second one in "{{Clock=" would be taken
        // for the start of a directive.
        at += 2;
      } else if (text_.substr(at).starts_with(kDirectiveStart)) {
        // The keys before the directive must go in first, because AddClockSetting records how many
        // there are.
        AddKeys(at);
        at = AddClockSetting(at);
      } else {
        ++at;
      }
    }
    AddKeys(at);
    // A member is not moved on return by itself; the move empties session_, so a parser serves one
    // Parse.
    return std::move(session_);
  }

 private:
  // The keys from the end of the last directive up to `end`.
  void AddKeys(std::size_t end) {
    try {
      const std::vector<Key> keys = ParseKeyScript(text_.substr(keys_start_, end - keys_start_));
      session_.keys.insert(session_.keys.end(), keys.begin(), keys.end());
    } catch (const KeyScriptError& error) {
      // The error's offset counts from keys_start_, so the characters before that point are added.
      throw KeyScriptError(error.Problem(),
                           CharacterCount(text_.substr(0, keys_start_)) + error.Offset());
    }
  }

  // Returns where the keys after the directive start.
  std::size_t AddClockSetting(std::size_t at) {
    const std::size_t time_start = at + kDirectiveStart.size();
    const std::size_t close = text_.find('}', time_start);
    const auto time = close == std::string_view::npos
                          ? std::nullopt
                          : ParseTimeOfDay(text_.substr(time_start, close - time_start));
    if (!time) {
      throw KeyScriptError("invalid clock directive (expected {Clock=HH:MM:SS.CC})",
                           CharacterCount(text_.substr(0, at)));
    }
    session_.clock_settings.push_back({session_.keys.size(), *time});
    keys_start_ = close + 1;
    return keys_start_;
  }

  std::string_view text_;
  std::size_t keys_start_ = 0;
  RecordedSession session_;
};

}  // namespace

std::string ClockDirective(const TimeOfDay& time) {
  return std::string(kDirectiveStart) + FormatTimeOfDay(time) + "}";
}

RecordedSession ParseRecordedSession(std::string_view utf8) {
  return RecordedSessionParser(utf8).Parse();
}

RecordedSession SessionPrefix(const RecordedSession& session, std::size_t keys) {
  RecordedSession prefix;
  prefix.keys.assign(session.keys.begin(),
                     session.keys.begin() + static_cast<std::ptrdiff_t>(keys));
  // A reading taken right after the last kept key has keys_before equal to `keys` and stays in.
  std::copy_if(session.clock_settings.begin(), session.clock_settings.end(),
               std::back_inserter(prefix.clock_settings),
               [keys](const ClockSetting& setting) { return setting.keys_before <= keys; });
  return prefix;
}

std::string FormatRecordedSession(const RecordedSession& session) {
  std::string text;
  auto setting = session.clock_settings.begin();
  // The extra round past the last key writes the directives that no key follows: with two keys, a
  // setting at 2 comes out when `key` is 2.
  for (std::size_t key = 0; key <= session.keys.size(); ++key) {
    for (; setting != session.clock_settings.end() && setting->keys_before <= key; ++setting) {
      text += ClockDirective(setting->time);
    }
    if (key < session.keys.size()) {
      text += FormatKeyScript({session.keys[key]});
    }
  }
  return text;
}

}  // namespace twig
