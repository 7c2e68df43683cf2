#include "app/run/session_platform.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/run/album_picture.hpp"
#include "app/run/history_picture.hpp"
#include "app/run/kept_sessions.hpp"
#include "app/run/pictures_folder.hpp"
#include "app/run/window_loader.hpp"
#include "formats/album.hpp"
#include "formats/stop_signal_mask.hpp"
#include "formats/write_error.hpp"
#include "platform/headless/headless_platform.hpp"
#include "session/brood_pick.hpp"
#include "session/stop_signals.hpp"

namespace twig {

namespace {

// "Sessions are kept in ~/.local/state/twiglings/sessions", the home folder shortened to "~".
std::string KeptSessionsNote(const CommandLine& line) {
  const std::optional<std::filesystem::path> folder = KeptSessionsFolder();
  if (line.no_keep || !folder) {
    return "Sessions are not kept.";
  }
  std::string shown = folder->string();
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/' && shown.starts_with(std::string(home) + "/")) {
    shown = "~" + shown.substr(std::string_view(home).size());
  }
  return "Sessions are kept in " + shown;
}

// F6 appends to the album; one that cannot be written is reported and the session goes on. Its
// entries name the session's record, wherever the run was started from.
std::function<std::string(const GeneSet&, int)> KeepInAlbum(const CommandLine& line) {
  std::error_code unknown;
  const std::filesystem::path session =
      line.record ? std::filesystem::absolute(*line.record, unknown) : std::filesystem::path();
  const std::filesystem::path album = AlbumPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  return [session, album](const GeneSet& genes, int generation) -> std::string {
    if (album.empty()) {
      std::fprintf(stderr, "twiglings: no album: neither XDG_DATA_HOME nor HOME is set\n");
      return "the album could not be written";
    }
    const std::time_t now = std::time(nullptr);
    AlbumEntry entry{genes, {}, session.string(), generation};
    localtime_r(&now, &entry.kept);
    try {
      AppendToAlbum(album, entry);
    } catch (const WriteError& error) {
      std::fprintf(stderr, "twiglings: %s\n", error.what());
      return "the album could not be written";
    }
    return "kept in the album";
  };
}

WindowSettings WindowSettingsOf(const CommandLine& line) {
  return {.screenshot_dir = line.screenshot_dir.value_or(DefaultScreenshotFolder()),
          .screenshot_png = PicturePixels(line.display_pixels),
          .scaling = line.integer_scaling ? Scaling::Integer : Scaling::Sharp,
          .pick = BroodPickRule(),
          .kept_sessions = KeptSessionsNote(line),
          .keep_in_album = KeepInAlbum(line),
          .album = AlbumPicture()};
}

// A window session is kept unless asked not to be; a headless one only when asked.
bool Kept(const CommandLine& line) { return line.headless ? line.keep : !line.no_keep; }

}  // namespace

SessionPlatform::SessionPlatform(const CommandLine& line, Script script,
                                 std::optional<RecordedSession> resumed,
                                 std::optional<RecordedSession> watched) {
  if (line.headless) {
    base_ = std::make_unique<HeadlessPlatform>();
  } else {
    const StopSignalsHeld held_while_opening;
    WindowSettings settings = WindowSettingsOf(line);
    // The window's views of the line of play, and its clicks' moves in it, once both are there.
    settings.history = [this] {
      return line_ ? HistoryPicture(line_->Line()) : std::optional<HistoryView>();
    };
    settings.go_to_generation = [this](int generation) {
      if (back_and_forward_) {
        back_and_forward_->GoTo(generation);
      }
    };
    settings.start_anew = [this] {
      if (back_and_forward_) {
        back_and_forward_->StartAnew();
      }
    };
    std::unique_ptr<WindowPlatform> window = OpenWindowFromModule(settings);
    window_ = window.get();
    base_ = std::move(window);
    // Ours goes in front of the window's before a signal held back meanwhile is let through.
    WatchStopSignals();
  }
  // Only now, after the window's own handler is in place for ours to pass the signal on to (for
  // the window, just above); until here a headless run ends on a signal as it always does. From
  // here it ends the run, also while an output waits for a FIFO's reader or the first streamed key.
  WatchStopSignals();
  Platform* base = base_.get();
  // In the window every session can be gone back into, so it is followed as a line of play.
  const bool navigating = window_ != nullptr;
  if (watched) {
    line_.emplace(*watched);
    resumed = WatchingStart(*line_, std::move(*watched));
    watch_pacing_.emplace(
        *window_,
        [this](const Screen& screen, std::chrono::milliseconds most) {
          return window_->WaitForKeyWithin(screen, most);
        },
        line.pace.value_or(kDefaultWatchPace), [this] { return back_and_forward_->HasAhead(); });
    base = &*watch_pacing_;
  } else if (Kept(line) || navigating) {
    line_.emplace(resumed.value_or(RecordedSession{}));
  }
  StackSettings settings{.keys = std::move(script.session.keys),
                         .clock = line.clock,
                         .clock_settings = std::move(script.session.clock_settings),
                         .resumed = std::move(resumed),
                         .replayable = navigating,
                         .stop_on_signal = true,
                         .keeper = line_ ? &*line_ : nullptr};
  if (navigating) {
    settings.navigate = [this](const Key& key) { return back_and_forward_->Handle(key); };
  }
  if (line.trace_dir) {
    settings.trace.emplace(*line.trace_dir);
  }
  if (line.record && navigating) {
    // Back and Forward replay the session through the recording again: the record follows the
    // kept line instead, and is written anew at a branch.
    mirrored_record_.emplace(*line.record);
    line_->AddSink(*mirrored_record_);
  } else if (line.record) {
    record_file_.emplace(*line.record, OutputFile::Start::Empty, "record file");
    settings.record = [this](std::string_view piece) { record_file_->Write(piece); };
  }
  if (Kept(line)) {
    KeepInFolder();
  }
  if (script.stream) {
    key_stream_.emplace(std::move(*script.stream));
    settings.key_stream = key_stream_->Descriptor();
    settings.key_stream_name = key_stream_->Name();
  }
  stack_.emplace(*base, std::move(settings));
  stack_->WaitForFirstKey();
  if (record_file_) {
    record_file_->Empty();
  }
  if (mirrored_record_) {
    mirrored_record_->Empty();
  }
  if (navigating) {
    kept_sessions_list_.emplace(KeptSessionsFolder());
    back_and_forward_.emplace(
        *line_, *stack_->Resuming(), *window_,
        [this](std::vector<std::string> lines) { window_->ShowList(std::move(lines)); },
        *kept_sessions_list_);
  }
}

void SessionPlatform::KeepInFolder() {
  const std::optional<std::filesystem::path> folder = KeptSessionsFolder();
  if (!folder) {
    std::fprintf(stderr,
                 "twiglings: this session is not kept: neither XDG_STATE_HOME nor HOME names a "
                 "folder\n");
    return;
  }
  TidyKeptSessions(*folder);
  kept_files_.emplace(*folder);
  line_->AddSink(*kept_files_);
}

}  // namespace twig
