#include "app/run/session_platform.hpp"

#include <stdexcept>

#include "app/run/window_loader.hpp"
#include "platform/headless/headless_platform.hpp"
#include "session/brood_pick.hpp"

namespace twig {

namespace {

std::unique_ptr<WindowPlatform> OpenWindow(const CommandLine& line) {
  return OpenWindowFromModule(
      {line.screenshot_dir.value_or("."), line.aspect_corrected ? AspectCorrected() : PngOptions{},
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
  }
  stack_.emplace(*base_, std::move(settings));
}

}  // namespace twig
