// --resume on any record and any generation: the record is replayed headless to find its choice
// points, and the prefix resumed is refused with a UsageError or is the start of the record, keys
// and clock settings, never more.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/run/resume_prefix.hpp"
#include "formats/key_script.hpp"
#include "formats/recorded_session.hpp"
#include "formats/usage_error.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

constexpr std::size_t kMostKeys = 400;  // keeps one replay short

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace twig;
  FuzzedDataProvider data(bytes, size);
  const int generation = data.ConsumeIntegralInRange(-1, 12);
  RecordedSession session;
  try {
    session = ParseRecordedSession(data.ConsumeRemainingBytesAsString());
  } catch (const KeyScriptError&) {
    return 0;
  }
  if (session.keys.size() > kMostKeys) {
    return 0;
  }
  RecordedSession prefix;
  try {
    prefix = ResumePrefix(session, generation, "record");
  } catch (const UsageError&) {
    return 0;
  }
  fuzz::Require(generation >= 1, "only a generation from 1 is resumed");
  fuzz::Require(prefix.keys.size() <= session.keys.size() &&
                    FormatKeyScript(prefix.keys) ==
                        FormatKeyScript({session.keys.begin(),
                                         session.keys.begin() +
                                             static_cast<std::ptrdiff_t>(prefix.keys.size())}),
                "the keys resumed are the record's first keys");
  fuzz::Require(prefix.clock_settings.size() <= session.clock_settings.size(),
                "the clock settings resumed are the record's first ones");
  for (std::size_t setting = 0; setting < prefix.clock_settings.size(); ++setting) {
    fuzz::Require(prefix.clock_settings[setting] == session.clock_settings[setting],
                  "the clock settings resumed are the record's first ones");
  }
  return 0;
}
