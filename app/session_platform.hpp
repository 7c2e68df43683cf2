#pragma once

#include <fstream>
#include <memory>
#include <optional>

#include "app/command_line.hpp"
#include "platform/platform.hpp"
#include "platform/recording_platform.hpp"
#include "platform/replaying_platform.hpp"
#include "platform/resuming_platform.hpp"

namespace twig {

// The platform a session runs on: the one the command line asks for, with the clock readings of
// a replayed recording given back at their moments, the start of a session to resume replayed
// first, and the session recorded when --record asks.
// The record file is opened before the platform is made, so a path that cannot be written stops
// the run before a window opens.
class SessionPlatform {
 public:
  // Throws UsageError for a script or record file that cannot be used.
  explicit SessionPlatform(const CommandLine& line);

  Platform& Get() { return *top_; }

 private:
  std::optional<std::ofstream> record_file_;
  std::unique_ptr<Platform> made_;
  std::optional<ReplayingPlatform> replaying_;
  std::optional<ResumingPlatform> resuming_;
  std::optional<RecordingPlatform> recording_;
  Platform* top_ = nullptr;
};

}  // namespace twig
