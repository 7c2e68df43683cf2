#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "app/back_and_forward.hpp"
#include "app/command_line.hpp"
#include "app/input_file.hpp"
#include "app/kept_line.hpp"
#include "app/kept_session_files.hpp"
#include "app/load_script.hpp"
#include "app/output_file.hpp"
#include "console/platform.hpp"
#include "platform/fixed_clock.hpp"
#include "platform/keeping_platform.hpp"
#include "platform/navigation_keys.hpp"
#include "platform/recording_platform.hpp"
#include "platform/replaying_platform.hpp"
#include "platform/resuming_platform.hpp"
#include "platform/scripted_keys.hpp"
#include "platform/sdl/window_platform.hpp"
#include "platform/stopping_on_signal.hpp"
#include "platform/streamed_keys.hpp"
#include "platform/tracing.hpp"
#include "platform/watch_pacing.hpp"

namespace twig {

// The platform a session runs on, built in one place: the window or the headless platform, and
// on top of it one decorator for each rule the command line asks for. From the inside out: the
// scripted or streamed keys, the fixed clock, a replayed recording's clock readings, in the window
// the keys of Back and Forward, the trace, the start of a session to resume (in the window also
// the replays of Back and Forward, whose snapshots the trace has already), the stop on SIGINT or
// SIGTERM, the kept session, the recording.
// The window opens before the trace folder is made and the record file opened, so a display that
// cannot be used leaves them as they were.
class SessionPlatform {
 public:
  // Throws UsageError for a record file or trace folder that cannot be used, and
  // std::runtime_error when the window cannot open.
  // `resumed`: what --resume or --continue replays, and `watched` the session of --watch, both
  // read before anything was opened.
  SessionPlatform(const CommandLine& line, Script script, std::optional<RecordedSession> resumed,
                  std::optional<RecordedSession> watched);

  Platform& Get() { return *top_; }
  // The window at the bottom of the stack, if the session runs in one.
  WindowPlatform* Window() { return window_; }
  // Back and Forward, in the window.
  BackAndForward* Navigation() { return back_and_forward_ ? &*back_and_forward_ : nullptr; }

 private:
  void KeepInFolder();

  template <typename Decorator, typename... Arguments>
  void Wrap(std::optional<Decorator>& slot, Arguments&&... arguments) {
    slot.emplace(*top_, std::forward<Arguments>(arguments)...);
    top_ = &*slot;
  }

  std::unique_ptr<Platform> base_;
  std::optional<OutputFile> record_file_;
  std::optional<InputFile> key_stream_;
  WindowPlatform* window_ = nullptr;
  std::optional<WatchPacing> watch_pacing_;
  std::optional<ScriptedKeys> scripted_keys_;
  std::optional<StreamedKeys> streamed_keys_;
  std::optional<FixedClock> fixed_clock_;
  std::optional<ReplayingPlatform> replaying_;
  std::optional<NavigationKeys> navigation_keys_;
  std::optional<Tracing> tracing_;
  std::optional<ResumingPlatform> resuming_;
  std::optional<StoppingOnSignal> stopping_;
  std::optional<KeptLine> line_;
  std::optional<KeptSessionFiles> kept_files_;
  std::optional<MirroredRecord> mirrored_record_;
  std::optional<KeepingPlatform> keeping_;
  std::optional<BackAndForward> back_and_forward_;
  std::optional<RecordingPlatform> recording_;
  Platform* top_ = nullptr;
};

}  // namespace twig
