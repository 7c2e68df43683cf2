#include "platform/sdl/window_icon.hpp"

#include <SDL_surface.h>

#include <cstdint>

namespace twig {

namespace {

constexpr int kIconSize = 64;

const std::uint32_t kIconPixels[kIconSize * kIconSize] = {
#include "window_icon.inc"
};

}  // namespace

// An icon that cannot be made leaves the window manager's default.
void ShowWindowIcon(SDL_Window* window) {
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(kIconPixels), kIconSize,
                                         kIconSize, 32, kIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon != nullptr) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

}  // namespace twig
