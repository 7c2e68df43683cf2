#include "app/run/session_platform.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/run/album_picture.hpp"
#include "app/run/pictures_folder.hpp"
#include "app/run/window_loader.hpp"
#include "formats/album.hpp"
#include "formats/write_error.hpp"
#include "platform/headless/headless_platform.hpp"
#include "session/brood_pick.hpp"
#include "session/stop_signals.hpp"

namespace twig {

namespace {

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

std::unique_ptr<WindowPlatform> OpenWindow(const CommandLine& line) {
  return OpenWindowFromModule({line.screenshot_dir.value_or(DefaultScreenshotFolder()),
                               PicturePixels(line.display_pixels),
                               line.integer_scaling ? Scaling::Integer : Scaling::Sharp,
                               BroodPickRule(), KeepInAlbum(line), AlbumPicture()});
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
