#pragma once

#include <SDL_surface.h>
#include <SDL_video.h>

#include <cstdint>
#include <optional>
#include <string>

#include "formats/screen_image.hpp"
#include "platform/sdl/scaled_picture.hpp"
#include "platform/sdl/window_geometry.hpp"

namespace twig {

// The window on the desktop, where and as large as it was when last closed. The picture is scaled
// by the program itself into a frame of the window's size and copied to the window's own surface,
// so that no renderer or OpenGL stack is loaded and a blinking cursor can update only the few
// pixels it covers. Owns SDL's video and timer subsystems.
class SdlWindow {
 public:
  // Throws std::runtime_error, one line that names --headless, when no display can be reached.
  explicit SdlWindow(Scaling scaling);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  void Show(const ScreenImage& image);
  // Shows a change confined to this area of the screen, in screen pixels.
  void ShowArea(const ScreenImage& image, const PixelArea& screen_area);
  void ToggleFullScreen();
  // Without a window manager nothing else keeps the window from being made smaller than its
  // minimum; called when its size has changed.
  void KeepMinimumSize();
  void SetTitle(const std::string& title);

  // The screen pixel under a point of the window, if the picture covers it.
  std::optional<PixelPosition> ScreenPixelAt(PixelPosition window_point) const;

 private:
  // Makes the frame fit the window's surface as it is now; false when there is none to draw on.
  bool Fit();
  void Copy(const PixelArea& area);

  Scaling scaling_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's, valid until the window is resized
  std::optional<ScaledPicture> picture_;
  bool picture_blank_ = true;  // made for a new size and not drawn yet
  bool WindowManagerRuns() const;
  // Where the window's frame stands, and the window's size, or where they stood before it went
  // full screen.
  WindowGeometry Geometry() const;

  enum class FullScreen : std::uint8_t { Off, Managed, Covering };
  FullScreen full_screen_ = FullScreen::Off;
  SDL_Rect windowed_{};     // where the window stood before it went full screen
  SDL_Point frame_{};       // then, how far its frame's corner stood above and left of it
  bool maximised_ = false;  // and whether the window manager held it maximised
};

}  // namespace twig
