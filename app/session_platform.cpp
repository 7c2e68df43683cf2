#include "app/session_platform.hpp"

#include "app/make_platform.hpp"

namespace twig {

SessionPlatform::SessionPlatform(const CommandLine& line, RecordedSession script)
    : made_(MakePlatform(line, std::move(script.keys))), top_(made_.get()) {
  if (!script.clock_settings.empty()) {
    replaying_.emplace(*top_, std::move(script.clock_settings));
    top_ = &*replaying_;
  }
  if (line.record) {
    record_file_.emplace(*line.record, OutputFile::Start::Empty, "record file");
    recording_.emplace(*top_, [this](std::string_view piece) { record_file_->Write(piece); });
    top_ = &*recording_;
  }
}

}  // namespace twig
