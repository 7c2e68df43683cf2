#include "platform/sdl/sdl_window.hpp"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/sdl/pixel_scale.hpp"

namespace twig {

namespace {

// Room left for the title bar and frame that the window manager puts around the window.
constexpr int kDecorationHeight = 40;

[[noreturn]] void ThrowNoDisplay(const std::string& reason) {
  throw std::runtime_error("no display to open the window on (" + reason +
                           "); use --headless to run without a window");
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Without a choice of the user's, SDL is offered only the drivers whose display is announced.
// Left to itself it also tries Wayland with no compositor about, whose library then writes to
// stderr, and ends on an invisible offscreen driver.
void ChooseVideoDrivers() {
  if (IsSet("SDL_VIDEODRIVER")) {
    return;
  }
  std::string drivers;
  if (IsSet("DISPLAY")) {
    drivers = "x11";
  }
  if (IsSet("WAYLAND_DISPLAY")) {
    drivers += drivers.empty() ? "wayland" : ",wayland";
  }
  if (drivers.empty()) {
    ThrowNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

void StartVideo() {
  // The software path for one small texture: no OpenGL stack is loaded.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  ChooseVideoDrivers();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    ThrowNoDisplay(SDL_GetError());
  }
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    SDL_Quit();
    ThrowNoDisplay("SDL found only its invisible '" + std::string(driver) + "' video driver");
  }
}

// The largest well-shaped window that the desktop leaves room for.
PixelScale StartingScale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    return {2, 5};  // 1280 × 1000, which the common desktops have room for
  }
  return ChoosePixelScale(usable.w, usable.h - kDecorationHeight);
}

[[noreturn]] void ThrowSdlError(const char* what) {
  const std::string message = std::string(what) + ": " + SDL_GetError();
  SDL_Quit();
  throw std::runtime_error(message);
}

std::uint32_t Argb(std::uint8_t grey) {
  return 0xFF000000u | (std::uint32_t{grey} << 16) | (std::uint32_t{grey} << 8) | grey;
}

}  // namespace

SdlWindow::SdlWindow() {
  StartVideo();
  const PixelScale scale = StartingScale();
  window_ = SDL_CreateWindow("twiglings", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             Screen::kWidth * scale.across, Screen::kHeight * scale.down,
                             SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    ThrowSdlError("cannot open the window");
  }
  SDL_SetWindowMinimumSize(window_, Screen::kWidth, Screen::kHeight);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    ThrowSdlError("cannot draw into the window");
  }
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               Screen::kWidth, Screen::kHeight);
  if (texture_ == nullptr) {
    ThrowSdlError("cannot draw into the window");
  }
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  SDL_StartTextInput();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
}

SdlWindow::~SdlWindow() {
  SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlWindow::Show(const ScreenImage& image) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) {
    return;  // nothing new is shown this time; the next frame tries again
  }
  for (int y = 0; y < ScreenImage::kHeight; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    for (int x = 0; x < ScreenImage::kWidth; ++x) {
      row[x] = Argb(image.grey[y * ScreenImage::kWidth + x]);
    }
  }
  SDL_UnlockTexture(texture_);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const ScreenPlacement place = PlaceScreen(width, height);
  const SDL_Rect target{place.x, place.y, place.width, place.height};
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

void SdlWindow::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace twig
