#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "app/cli/command_line.hpp"
#include "app/files/input_file.hpp"
#include "app/files/output_file.hpp"
#include "app/run/load_script.hpp"
#include "console/platform.hpp"
#include "platform/sdl/window_platform.hpp"
#include "session/decorator_stack.hpp"

namespace twig {

// The platform a session of the program runs on: the window or the headless platform, with the
// decorators the command line asks for stacked on it. The window opens, and the first key of a
// stream is read and checked, before the trace folder is cleaned and the record file emptied, so a
// display that cannot be used or keys bad from the start leave them as they were; both are held
// (locked) meanwhile, so a second run is refused.
class SessionPlatform {
 public:
  // Throws UsageError for a record file or trace folder that cannot be used, KeyScriptError for
  // streamed keys bad from the start, and std::runtime_error when the window cannot open.
  // `resumed`: what --resume replays, read before anything was opened.
  SessionPlatform(const CommandLine& line, Script script, std::optional<RecordedSession> resumed);

  Platform& Get() { return stack_->Top(); }
  // The window at the bottom of the stack, if the session runs in one.
  WindowPlatform* Window() { return window_; }

 private:
  std::unique_ptr<Platform> base_;
  std::optional<OutputFile> record_file_;
  std::optional<InputFile> key_stream_;
  WindowPlatform* window_ = nullptr;
  std::optional<DecoratorStack> stack_;
};

}  // namespace twig
