#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "app/command_line.hpp"
#include "app/input_file.hpp"
#include "app/load_script.hpp"
#include "app/output_file.hpp"
#include "console/platform.hpp"
#include "platform/fixed_clock.hpp"
#include "platform/recording_platform.hpp"
#include "platform/replaying_platform.hpp"
#include "platform/resuming_platform.hpp"
#include "platform/scripted_keys.hpp"
#include "platform/sdl/window_platform.hpp"
#include "platform/stopping_on_signal.hpp"
#include "platform/streamed_keys.hpp"
#include "platform/tracing.hpp"

namespace twig {

// The platform a session runs on, built in one place: the window or the headless platform, and
// on top of it one decorator for each rule the command line asks for. From the inside out: the
// scripted or streamed keys, the fixed clock, a replayed recording's clock readings, the start of
// a session to resume, the stop on a signal, the recording, the trace. The window opens, and the
// first key of a stream is read and checked, before the trace folder is made and the record file
// opened, so a display that cannot be used or keys bad from the start leave them as they were.
class SessionPlatform {
 public:
  // Throws UsageError for a record file or trace folder that cannot be used, KeyScriptError for
  // streamed keys bad from the start, and std::runtime_error when the window cannot open.
  // `resumed`: what --resume replays, read before anything was opened.
  SessionPlatform(const CommandLine& line, Script script, std::optional<RecordedSession> resumed);

  Platform& Get() { return *top_; }
  // The window at the bottom of the stack, if the session runs in one.
  WindowPlatform* Window() { return window_; }

 private:
  template <typename Decorator, typename... Arguments>
  void Wrap(std::optional<Decorator>& slot, Arguments&&... arguments) {
    slot.emplace(*top_, std::forward<Arguments>(arguments)...);
    top_ = &*slot;
  }

  std::unique_ptr<Platform> base_;
  std::optional<OutputFile> record_file_;
  std::optional<InputFile> key_stream_;
  WindowPlatform* window_ = nullptr;
  std::optional<ScriptedKeys> scripted_keys_;
  std::optional<StreamedKeys> streamed_keys_;
  std::optional<FixedClock> fixed_clock_;
  std::optional<ReplayingPlatform> replaying_;
  std::optional<ResumingPlatform> resuming_;
  std::optional<StoppingOnSignal> stopping_;
  std::optional<RecordingPlatform> recording_;
  std::optional<Tracing> tracing_;
  Platform* top_ = nullptr;
};

}  // namespace twig
