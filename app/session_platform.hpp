#pragma once

#include <fstream>
#include <memory>
#include <optional>

#include "app/command_line.hpp"
#include "console/platform.hpp"
#include "platform/fixed_clock.hpp"
#include "platform/recording_platform.hpp"
#include "platform/replaying_platform.hpp"
#include "platform/resuming_platform.hpp"
#include "platform/scripted_keys.hpp"
#include "platform/sdl/window_platform.hpp"
#include "platform/tracing.hpp"

namespace twig {

// The platform a session runs on, built in one place: the window or the headless platform, and
// on top of it one decorator for each rule the command line asks for. From the inside out: the
// scripted keys, the fixed clock, a replayed recording's clock readings, the start of a session
// to resume, the recording, the trace.
class SessionPlatform {
 public:
  // Throws UsageError for a script or record file that cannot be used, and std::runtime_error
  // when the window cannot open.
  explicit SessionPlatform(const CommandLine& line);

  Platform& Get() { return *top_; }
  // The window at the bottom of the stack, if the session runs in one.
  WindowPlatform* Window() { return window_; }

 private:
  template <typename Decorator, typename... Arguments>
  void Wrap(std::optional<Decorator>& slot, Arguments&&... arguments) {
    slot.emplace(*top_, std::forward<Arguments>(arguments)...);
    top_ = &*slot;
  }

  std::optional<std::ofstream> record_file_;
  std::unique_ptr<Platform> base_;
  WindowPlatform* window_ = nullptr;
  std::optional<ScriptedKeys> scripted_keys_;
  std::optional<FixedClock> fixed_clock_;
  std::optional<ReplayingPlatform> replaying_;
  std::optional<ResumingPlatform> resuming_;
  std::optional<RecordingPlatform> recording_;
  std::optional<Tracing> tracing_;
  Platform* top_ = nullptr;
};

}  // namespace twig
