// The record parser on any text, clock directives among the keys: it either refuses the text with
// a KeyScriptError at a place inside it, or gives keys that format back to a text it reads the same
// way, with each clock setting placed among them in order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/key_script.hpp"
#include "formats/recorded_session.hpp"
#include "fuzz/fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace twig;
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  RecordedSession session;
  try {
    session = ParseRecordedSession(text);
  } catch (const KeyScriptError& error) {
    fuzz::Require(error.Offset() <= CharacterCount(text), "an error's place is inside the text");
    return 0;
  }
  std::size_t before = 0;
  std::string formatted;
  std::size_t typed = 0;
  for (const ClockSetting& setting : session.clock_settings) {
    fuzz::Require(setting.keys_before >= before && setting.keys_before <= session.keys.size(),
                  "clock settings stand in order among the keys");
    before = setting.keys_before;
    for (; typed < setting.keys_before; ++typed) {
      formatted += FormatKey(session.keys[typed]);
    }
    formatted += ClockDirective(setting.time);
  }
  for (; typed < session.keys.size(); ++typed) {
    formatted += FormatKey(session.keys[typed]);
  }
  const RecordedSession again = ParseRecordedSession(formatted);
  fuzz::Require(FormatKeyScript(again.keys) == FormatKeyScript(session.keys) &&
                    again.clock_settings == session.clock_settings,
                "a record formats back to a text that reads the same");
  return 0;
}
