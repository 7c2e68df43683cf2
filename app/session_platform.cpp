#include "app/session_platform.hpp"

#include <stdexcept>

#include "app/window_module.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/stop_signals.hpp"

namespace twig {

namespace {

std::unique_ptr<WindowPlatform> OpenWindow(const CommandLine& line) {
  return OpenWindowFromModule({line.screenshot_dir.value_or("."),
                               line.aspect_corrected ? AspectCorrected() : PngOptions{},
                               line.integer_scaling ? Scaling::Integer : Scaling::Sharp});
}

}  // namespace

SessionPlatform::SessionPlatform(const CommandLine& line, Script script,
                                 std::optional<RecordedSession> resumed) {
  if (line.headless) {
    base_ = std::make_unique<HeadlessPlatform>();
  } else {
    std::unique_ptr<WindowPlatform> window = OpenWindow(line);
    window_ = window.get();
    base_ = std::move(window);
  }
  top_ = base_.get();
  // Only now, after the window's own handler is in place for ours to pass the signal on to; until
  // here a signal ends the program as it always does. From here it ends the run, also while an
  // output waits for a FIFO's reader or the first streamed key.
  WatchStopSignals();
  // Held from now on, so that a second run is refused while this one waits for its first key;
  // touched only once it has come.
  std::optional<TraceWriter> trace;
  if (line.trace_dir) {
    trace.emplace(*line.trace_dir);
  }
  if (line.record) {
    record_file_.emplace(*line.record, OutputFile::Start::Empty, "record file");
  }
  if (script.stream) {
    key_stream_.emplace(std::move(*script.stream));
    Wrap(streamed_keys_, key_stream_->Descriptor(), key_stream_->Name(),
         [this](const ClockSetting& setting) { replaying_->AddSetting(setting); });
    streamed_keys_->WaitForFirstKey();
  } else {
    Wrap(scripted_keys_, std::move(script.session.keys));
  }
  if (line.clock) {
    Wrap(fixed_clock_, *line.clock);
  }
  if (record_file_) {
    record_file_->Empty();
  }
  if (key_stream_ || !script.session.clock_settings.empty()) {
    Wrap(replaying_, std::move(script.session.clock_settings));
  }
  if (resumed) {
    Wrap(resuming_, std::move(*resumed));
  }
  Wrap(stopping_);
  if (record_file_) {
    Wrap(recording_, [this](std::string_view piece) { record_file_->Write(piece); });
  }
  if (trace) {
    Wrap(tracing_, std::move(*trace));
  }
}

}  // namespace twig
