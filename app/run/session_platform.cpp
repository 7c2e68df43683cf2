#include "app/run/session_platform.hpp"

#include <stdexcept>

#include "app/run/pictures_folder.hpp"
#include "app/run/window_loader.hpp"
#include "platform/headless/headless_platform.hpp"
#include "session/brood_pick.hpp"
#include "session/stop_signals.hpp"

namespace twig {

namespace {

std::unique_ptr<WindowPlatform> OpenWindow(const CommandLine& line) {
  return OpenWindowFromModule(
      {line.screenshot_dir.value_or(DefaultScreenshotFolder()), PicturePixels(line.display_pixels),
       line.integer_scaling ? Scaling::Integer : Scaling::Sharp, BroodPickRule()});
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
  // Only now, after the window's own handler is in place for ours to pass the signal on to; until
  // here a signal ends the program as it always does. From here it ends the run, also while an
  // output waits for a FIFO's reader or the first streamed key.
  WatchStopSignals();
  StackSettings settings{.keys = std::move(script.session.keys),
                         .clock = line.clock,
                         .clock_settings = std::move(script.session.clock_settings),
                         .resumed = std::move(resumed),
                         .stop_on_signal = true};
  if (line.trace_dir) {
    settings.trace.emplace(*line.trace_dir);
  }
  if (line.record) {
    record_file_.emplace(*line.record, OutputFile::Start::Empty, "record file");
    settings.record = [this](std::string_view piece) { record_file_->Write(piece); };
  }
  if (script.stream) {
    key_stream_.emplace(std::move(*script.stream));
    settings.key_stream = key_stream_->Descriptor();
    settings.key_stream_name = key_stream_->Name();
  }
  stack_.emplace(*base_, std::move(settings));
  stack_->WaitForFirstKey();
  if (record_file_) {
    record_file_->Empty();
  }
}

}  // namespace twig
