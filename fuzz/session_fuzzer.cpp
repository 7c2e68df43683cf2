// The whole program, headless, on any key script and any clock reading: every run ends with one
// of the defined exit statuses (the ordinary end, the end after a failure report, the keys running
// out), with no crash, no undefined behaviour and no hang. Scripts are cut at a number of keys
// that keeps one run short.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/key_script.hpp"
#include "fuzz/fuzz_check.hpp"
#include "platform/fixed_clock.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/scripted_keys.hpp"
#include "session/exit_status.hpp"
#include "session/run_session.hpp"

namespace {

constexpr std::size_t kMostKeys = 400;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace twig;
  FuzzedDataProvider data(bytes, size);
  const TimeOfDay clock{data.ConsumeIntegralInRange(0, 23), data.ConsumeIntegralInRange(0, 59),
                        data.ConsumeIntegralInRange(0, 59), data.ConsumeIntegralInRange(0, 99)};
  std::vector<Key> keys;
  try {
    keys = ParseKeyScript(data.ConsumeRemainingBytesAsString());
  } catch (const KeyScriptError&) {
    return 0;  // the program refuses such a script before it starts
  }
  if (keys.size() > kMostKeys) {
    keys.resize(kMostKeys);
  }
  HeadlessPlatform headless;
  ScriptedKeys scripted(headless, std::move(keys));
  FixedClock platform(scripted, clock);
  const int status = RunSession(platform, SessionOutputs{});
  fuzz::Require(status == kNormalEnd || status == kAfterFailureReport || status == kKeysExhausted,
                "a session ends with a defined exit status");
  return 0;
}
