#include "app/session_platform.hpp"

#include <cstdio>
#include <stdexcept>

#include "app/kept_sessions.hpp"
#include "app/window_module.hpp"
#include "platform/headless/headless_platform.hpp"

namespace twig {

namespace {

std::unique_ptr<WindowPlatform> OpenWindow(const CommandLine& line) {
  return OpenWindowFromModule({line.screenshot_dir.value_or("."),
                               line.aspect_corrected ? AspectCorrected() : PngOptions{},
                               line.integer_scaling ? Scaling::Integer : Scaling::Sharp});
}

constexpr std::chrono::milliseconds kDefaultPace{2000};

// A window session is kept unless asked not to be; a headless one only when asked.
bool Kept(const CommandLine& line) { return line.headless ? line.keep : !line.no_keep; }

}  // namespace

SessionPlatform::SessionPlatform(const CommandLine& line, Script script,
                                 std::optional<RecordedSession> resumed,
                                 std::optional<RecordedSession> watched) {
  if (line.headless) {
    base_ = std::make_unique<HeadlessPlatform>();
  } else {
    std::unique_ptr<WindowPlatform> window = OpenWindow(line);
    window_ = window.get();
    base_ = std::move(window);
  }
  top_ = base_.get();
  std::optional<TraceWriter> trace;
  if (line.trace_dir) {
    trace.emplace(*line.trace_dir);
  }
  const bool navigating = window_ != nullptr;
  if (watched) {
    line_.emplace(*watched);
    LearnBroods(*line_, *watched);
    resumed = line_->Generations() > 0 ? line_->UpToBrood(1) : std::move(*watched);
    watch_pacing_.emplace(*window_, line.pace.value_or(kDefaultPace),
                          [this] { return back_and_forward_->HasAhead(); });
    top_ = &*watch_pacing_;
  } else if (Kept(line) || navigating) {
    line_.emplace(resumed.value_or(RecordedSession{}));
  }
  if (line.record && navigating) {
    mirrored_record_.emplace(*line.record);
    line_->AddSink(*mirrored_record_);
  } else if (line.record) {
    record_file_.emplace(*line.record, OutputFile::Start::Empty, "record file");
  }
  if (Kept(line)) {
    KeepInFolder();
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
  if (key_stream_ || !script.session.clock_settings.empty()) {
    Wrap(replaying_, std::move(script.session.clock_settings));
  }
  if (navigating) {
    Wrap(navigation_keys_, [this](const Key& key) { return back_and_forward_->Handle(key); });
  }
  if (trace) {
    Wrap(tracing_, std::move(*trace));
  }
  if (resumed || navigating) {
    Wrap(resuming_, std::move(resumed).value_or(RecordedSession{}));
  }
  Wrap(stopping_);
  if (line_) {
    Wrap(keeping_, *line_);
  }
  if (navigating) {
    back_and_forward_.emplace(
        *line_, *resuming_, *window_,
        [this](std::vector<std::string> lines) { window_->ShowList(std::move(lines)); },
        KeptSessionsFolder());
  }
  if (record_file_) {
    Wrap(recording_, [this](std::string_view piece) { record_file_->Write(piece); });
  }
}

void SessionPlatform::KeepInFolder() {
  const std::optional<std::filesystem::path> folder = KeptSessionsFolder();
  if (!folder) {
    std::fprintf(stderr,
                 "twiglings: this session is not kept: neither XDG_STATE_HOME nor HOME "
                 "names a folder\n");
    return;
  }
  TidyKeptSessions(*folder);
  kept_files_.emplace(*folder);
  line_->AddSink(*kept_files_);
}

}  // namespace twig
