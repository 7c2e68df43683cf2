#pragma once

#include "console/screen.hpp"
#include "formats/screen_image.hpp"
#include "platform/sdl/pixel_scale.hpp"
#include "platform/sdl/window_overlays.hpp"

namespace twig {

// The image the window shows, kept from one frame to the next so that a blink of the cursor turns
// over only the pixels the cursor covers: rendering the whole screen at every blink would cost
// more than the rest of the idle program.
class WindowImage {
 public:
  // The screen with the cursor on top while it blinks on, and the window's overlays over both.
  const ScreenImage& Render(const Screen& screen, bool cursor_on, const WindowOverlays& overlays);
  // The cursor turned off if it was on and on if it was off, over the screen last rendered, which
  // must not have changed since. Gives the area of the screen that may have changed.
  PixelArea Blink(const Screen& screen);
  const ScreenImage& Image() const { return image_; }

 private:
  ScreenImage image_;
  WindowOverlays overlays_;
};

}  // namespace twig
