#include "platform/sdl/window_platform.hpp"

// The module's entry: C linkage so that the program finds it by a plain name.
extern "C" void twiglings_open_window(const twig::WindowSettings& settings,
                                      std::unique_ptr<twig::WindowPlatform>& opened) {
  opened = twig::OpenWindowPlatform(settings);
}
