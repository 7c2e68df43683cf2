#pragma once

#include <memory>

#include "console/platform.hpp"
#include "platform/sdl/window_platform.hpp"

namespace twig {

// Loads the window's module, beside the program in a build or in its library folder once
// installed, and opens the window. Throws std::runtime_error, one line that names --headless,
// when the module or the display cannot be had.
std::unique_ptr<WindowPlatform> OpenWindowFromModule(const WindowSettings& settings);

}  // namespace twig
