#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/headless/trace_writer.hpp"
#include "platform/platform.hpp"
#include "platform/png_file.hpp"
#include "platform/sdl/pixel_scale.hpp"

namespace twig {

struct WindowSettings {
  std::vector<Key> scripted_keys;  // typed before the keyboard takes over
  std::optional<TimeOfDay> fixed_clock;
  std::optional<TraceWriter> trace;
  std::filesystem::path screenshot_dir = ".";  // where F12 saves the screen
  PngOptions screenshot_png;
  Scaling scaling = Scaling::Sharp;
};

// The program in a desktop window. Throws std::runtime_error, one line that names --headless,
// when there is no display to open it on.
std::unique_ptr<Platform> OpenWindowPlatform(WindowSettings settings);

}  // namespace twig
