#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/platform.hpp"
#include "formats/recorded_session.hpp"
#include "formats/trace_writer.hpp"
#include "platform/fixed_clock.hpp"
#include "platform/quiet_printer.hpp"
#include "platform/recording_platform.hpp"
#include "platform/replaying_platform.hpp"
#include "platform/resuming_platform.hpp"
#include "platform/scripted_keys.hpp"
#include "platform/streamed_keys.hpp"
#include "platform/tracing.hpp"
#include "session/stopping_on_signal.hpp"

namespace twig {

// The rules a front end asks of its session, each one decorator; the ones left at their defaults
// are not stacked.
struct StackSettings {
  std::vector<Key> keys{};           // typed before the keyboard's, unless keys are streamed
  std::optional<int> key_stream{};   // a descriptor to read the keys from as they come
  std::string key_stream_name{};     // what messages call it ("standard input")
  std::optional<TimeOfDay> clock{};  // the clock stands still at this time
  std::vector<ClockSetting> clock_settings{};      // a replayed recording's clock readings
  std::optional<RecordedSession> resumed{};        // the start of a session to resume
  bool stop_on_signal = false;                     // SIGINT and SIGTERM end the session
  std::function<void(std::string_view)> record{};  // takes the recording piece by piece
  std::optional<TraceWriter> trace{};
  bool quiet_printer = false;  // what the program prints is dropped
};

// The decorators on a platform, stacked in the one order every front end uses. From the inside
// out: the scripted or streamed keys, the fixed clock, the replayed clock readings, the resumed
// start, the stop on a signal (below the recording, so a key that comes after the signal is not
// recorded), the recording, the trace (which sees every call as the program makes it), the quiet
// printer.
class DecoratorStack {
 public:
  DecoratorStack(Platform& base, StackSettings settings);
  DecoratorStack(const DecoratorStack&) = delete;
  DecoratorStack& operator=(const DecoratorStack&) = delete;

  Platform& Top() { return *top_; }

  // With streamed keys, waits until the first key has come or the stream has ended, so that the
  // front end touches its outputs only for a stream good from its start. Throws KeyScriptError.
  void WaitForFirstKey();

 private:
  template <typename Decorator, typename... Arguments>
  void Wrap(std::optional<Decorator>& slot, Arguments&&... arguments) {
    slot.emplace(*top_, std::forward<Arguments>(arguments)...);
    top_ = &*slot;
  }

  Platform* top_;
  std::optional<ScriptedKeys> scripted_keys_;
  std::optional<StreamedKeys> streamed_keys_;
  std::optional<FixedClock> fixed_clock_;
  std::optional<ReplayingPlatform> replaying_;
  std::optional<ResumingPlatform> resuming_;
  std::optional<StoppingOnSignal> stopping_;
  std::optional<RecordingPlatform> recording_;
  std::optional<Tracing> tracing_;
  std::optional<QuietPrinter> quiet_printer_;
};

}  // namespace twig
