#pragma once

#include <filesystem>
#include <memory>

#include "console/platform.hpp"
#include "formats/png_file.hpp"
#include "platform/pick_rule.hpp"
#include "platform/sdl/pixel_scale.hpp"

namespace twig {

struct WindowSettings {
  std::filesystem::path screenshot_dir = ".";  // where F12 saves the screen
  PngOptions screenshot_png;
  Scaling scaling = Scaling::Sharp;
  PickRule pick;  // what a click picks
};

// The desktop window: the system's interface, and the one thing the program tells the window
// besides it.
class WindowPlatform : public Platform {
 public:
  // The generation being bred, from 1, for the window's title.
  virtual void ShowGeneration(int generation) = 0;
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
