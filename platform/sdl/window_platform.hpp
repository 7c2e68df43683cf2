#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/platform.hpp"
#include "formats/png_file.hpp"
#include "platform/brood_genes.hpp"
#include "platform/pick_rule.hpp"
#include "platform/sdl/album_view.hpp"
#include "platform/sdl/history_view.hpp"
#include "platform/sdl/pixel_scale.hpp"

namespace twig {

struct WindowSettings {
  std::filesystem::path screenshot_dir = ".";  // where F12 saves the screen
  PngOptions screenshot_png;
  Scaling scaling = Scaling::Sharp;
  PickRule pick;              // what a click picks
  std::string kept_sessions;  // where sessions are kept, for F1's list; empty when they are not
  // F6: adds the genes, bred in that generation, to the album; gives the title's notice.
  std::function<std::string(const GeneSet& genes, int generation)> keep_in_album;
  // F7: the album's latest entries; none when it is empty or cannot be read.
  std::function<std::optional<AlbumView>()> album;
  // F8: the session's fossil record so far; none before its first brood, or when it cannot be
  // drawn.
  std::function<std::optional<HistoryView>()> history{};
  // The moves a click makes in F8's record and F7's album, made while the window waits for a key:
  // each ends the run (throws), but for a generation that is not there, which rings the bell.
  std::function<void(int generation)> go_to_generation{};
  std::function<void()> start_anew{};  // the keys typed ahead start the new session
};

// The desktop window: the system's interface, and what the program tells the window besides it.
class WindowPlatform : public Platform {
 public:
  // What the biomorphs on the screen are, for F5's genes and F6's album, and the generation
  // being bred, for the window's title.
  virtual void ShowBrood(const BroodGenes& brood) = 0;
  // Shows the lines in a box over the picture until it is given none.
  virtual void ShowList(std::vector<std::string> lines) = 0;
  // As WaitForKey, but gives up when no key has come within `most`.
  virtual std::optional<Key> WaitForKeyWithin(const Screen& screen,
                                              std::chrono::milliseconds most) = 0;
};

// The program in a desktop window. Throws std::runtime_error, one line that names --headless,
// when there is no display to open it on.
std::unique_ptr<WindowPlatform> OpenWindowPlatform(WindowSettings settings);

// The window lives in a module of its own, loaded only when a window opens, so that headless runs
// and the tools never load SDL. This is the one symbol the program looks up in it.
inline constexpr const char* kOpenWindowSymbol = "twiglings_open_window";
using OpenWindowEntry = void(const WindowSettings& settings,
                             std::unique_ptr<WindowPlatform>& opened);

}  // namespace twig
