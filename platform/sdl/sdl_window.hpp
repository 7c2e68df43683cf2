#pragma once

#include <SDL_render.h>
#include <SDL_video.h>

#include "formats/screen_image.hpp"

namespace twig {

// The window on the desktop: SDL's software renderer and one 640 × 200 texture, shown crisp at the
// scale PlaceScreen chooses for the window's size. Owns SDL's video and timer subsystems.
class SdlWindow {
 public:
  // Throws std::runtime_error, one line that names --headless, when no display can be reached.
  SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  void Show(const ScreenImage& image);
  void ToggleFullScreen();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace twig
