#include "app/session_platform.hpp"

#include <stdexcept>

#include "app/load_script.hpp"
#include "app/output_file.hpp"
#include "app/resume_prefix.hpp"
#include "app/window_module.hpp"
#include "platform/headless/headless_platform.hpp"

namespace twig {

namespace {

std::unique_ptr<WindowPlatform> OpenWindow(const CommandLine& line) {
  return OpenWindowFromModule({line.screenshot_dir.value_or("."),
                               line.aspect_corrected ? AspectCorrected() : PngOptions{},
                               line.integer_scaling ? Scaling::Integer : Scaling::Sharp});
}

}  // namespace

SessionPlatform::SessionPlatform(const CommandLine& line) {
  // A record to resume is read and replayed before any output is opened, so that a generation it
  // does not hold leaves nothing behind, and so that it may be the record written.
  std::optional<RecordedSession> resumed;
  if (line.resume) {
    resumed = ResumePrefix(*line.resume, line.at_generation);
  }
  RecordedSession script = LoadScript(line);
  if (line.record) {
    record_file_.emplace(OpenOutputFile(*line.record, std::ios::trunc, "record file"));
  }
  std::optional<TraceWriter> trace;
  if (line.trace_dir) {
    trace.emplace(*line.trace_dir);
  }
  if (line.headless) {
    base_ = std::make_unique<HeadlessPlatform>();
  } else {
    std::unique_ptr<WindowPlatform> window = OpenWindow(line);
    window_ = window.get();
    base_ = std::move(window);
  }
  top_ = base_.get();
  Wrap(scripted_keys_, std::move(script.keys));
  if (line.clock) {
    Wrap(fixed_clock_, *line.clock);
  }
  if (!script.clock_settings.empty()) {
    Wrap(replaying_, std::move(script.clock_settings));
  }
  if (resumed) {
    Wrap(resuming_, std::move(*resumed));
  }
  if (record_file_) {
    Wrap(recording_, *record_file_);
  }
  if (trace) {
    Wrap(tracing_, std::move(*trace));
  }
}

}  // namespace twig
