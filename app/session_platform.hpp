#pragma once

#include <memory>
#include <optional>

#include "app/command_line.hpp"
#include "app/output_file.hpp"
#include "platform/platform.hpp"
#include "platform/recorded_session.hpp"
#include "platform/recording_platform.hpp"
#include "platform/replaying_platform.hpp"

namespace twig {

// The platform a session runs on: the one the command line asks for, typing the script's keys,
// with the clock readings of a replayed recording given back at their moments, and the session
// recorded when --record asks. The record file is opened only once the platform is made, so a
// display that cannot be opened leaves an earlier recording as it was.
class SessionPlatform {
 public:
  // Throws UsageError for a record file that cannot be opened.
  SessionPlatform(const CommandLine& line, RecordedSession script);

  Platform& Get() { return *top_; }

 private:
  std::unique_ptr<Platform> made_;
  std::optional<ReplayingPlatform> replaying_;
  std::optional<OutputFile> record_file_;
  std::optional<RecordingPlatform> recording_;
  Platform* top_ = nullptr;
};

}  // namespace twig
