#pragma once

#include <filesystem>
#include <memory>

#include "console/platform.hpp"
#include "formats/png_file.hpp"

namespace twig {

struct WindowSettings {
  std::filesystem::path screenshot_dir = ".";  // where F12 saves the screen
  PngOptions screenshot_png;
};

// The program in a desktop window. Throws std::runtime_error, one line that names --headless,
// when there is no display to open it on.
std::unique_ptr<Platform> OpenWindowPlatform(WindowSettings settings);

}  // namespace twig
