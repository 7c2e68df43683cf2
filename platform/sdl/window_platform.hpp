#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "console/platform.hpp"
#include "formats/png_file.hpp"
#include "platform/brood_genes.hpp"
#include "platform/pick_rule.hpp"
#include "platform/sdl/pixel_scale.hpp"

namespace twig {

struct WindowSettings {
  std::filesystem::path screenshot_dir = ".";  // where F12 saves the screen
  PngOptions screenshot_png;
  Scaling scaling = Scaling::Sharp;
  PickRule pick;  // what a click picks
  // F6: adds the genes, bred in that generation, to the album; gives the title's notice.
  std::function<std::string(const GeneSet& genes, int generation)> keep_in_album;
  // F7: the album's latest entries drawn at the places of the brood grid; none when it is empty
  // or cannot be read.
  std::function<std::optional<Screen>()> album_picture;
};

// The desktop window: the system's interface, and what the program tells the window besides it.
class WindowPlatform : public Platform {
 public:
  // What the biomorphs on the screen are, for F5's genes and F6's album, and the generation
  // being bred, for the window's title.
  virtual void ShowBrood(const BroodGenes& brood) = 0;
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
