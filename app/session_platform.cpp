#include "app/session_platform.hpp"

#include "app/make_platform.hpp"
#include "app/output_file.hpp"
#include "app/resume_prefix.hpp"
#include "app/scripted_keys.hpp"

namespace twig {

SessionPlatform::SessionPlatform(const CommandLine& line) {
  // A record to resume is read and replayed before any output is opened, so that a generation it
  // does not hold leaves nothing behind, and so that it may be the record written.
  std::optional<RecordedSession> resumed;
  if (line.resume) {
    resumed = ResumePrefix(*line.resume, line.at_generation);
  }
  if (line.record) {
    record_file_.emplace(OpenOutputFile(*line.record, std::ios::trunc, "record file"));
  }
  RecordedSession script = LoadScript(line);
  made_ = MakePlatform(line, std::move(script.keys));
  top_ = made_.get();
  if (!script.clock_settings.empty()) {
    replaying_.emplace(*top_, std::move(script.clock_settings));
    top_ = &*replaying_;
  }
  if (resumed) {
    resuming_.emplace(*top_, std::move(*resumed));
    top_ = &*resuming_;
  }
  if (record_file_) {
    recording_.emplace(*top_, *record_file_);
    top_ = &*recording_;
  }
}

}  // namespace twig
