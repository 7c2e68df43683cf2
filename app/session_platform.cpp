/*
 * Builds the stack from the bottom up. Each Wrap constructs a layer over the current top and then
 * becomes the top itself, so the order of the calls is the order of the layers. Some layers call
 * back into this object through a captured this, so it must stay where it was built.
 */
#include "app/session_platform.hpp"

#include <stdexcept>

#include "app/window_module.hpp"
#include "platform/headless/headless_platform.hpp"

namespace twig {

namespace {

std::unique_ptr<WindowPlatform> OpenWindow(const CommandLine& line) {
  return OpenWindowFromModule({line.screenshot_dir.value_or("."),
                               PicturePixels(line.display_pixels),
                               line.integer_scaling ? Scaling::Integer : Scaling::Sharp});
}

}  // namespace

SessionPlatform::SessionPlatform(const CommandLine& line, Script script,
                                 std::optional<RecordedSession> resumed) {
  if (line.headless) {
    base_ = std::make_unique<HeadlessPlatform>();
  } else {
    std::unique_ptr<WindowPlatform> window = OpenWindow(line);
    // Taken before the move, which leaves window null; base_ is the owner.
    window_ = window.get();
    base_ = std::move(window);
  }
  top_ = base_.get();
  std::optional<TraceWriter> trace;
  if (line.trace_dir) {
    trace.emplace(*line.trace_dir);
  }
  if (line.record) {
    record_file_.emplace(*line.record, OutputFile::Start::Empty, "record file");
  }
  if (script.stream) {
    key_stream_.emplace(std::move(*script.stream));
    Wrap(streamed_keys_, key_stream_->Descriptor(),
         [this](const ClockSetting& setting) { replaying_->AddSetting(setting); });
  } else {
    Wrap(scripted_keys_, std::move(script.session.keys));
  }
  if (line.clock) {
    Wrap(fixed_clock_, *line.clock);
  }
  // A key stream needs this layer even with no settings yet, because the callback given to
  // streamed_keys_ adds to replaying_.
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
