#include "platform/sdl/window_image.hpp"

#include "platform/sdl/displayed_image.hpp"

namespace twig {

const ScreenImage& WindowImage::Render(const Screen& screen, bool cursor_on,
                                       const WindowOverlays& overlays) {
  image_ = DisplayedImage(screen, cursor_on);
  overlays_ = overlays;
  DrawOverlays(image_, overlays_);
  return image_;
}

// The overlays cover whatever of the cursor lies under them, so they are drawn again over it.
PixelArea WindowImage::Blink(const Screen& screen) {
  InvertCursor(screen, image_);
  DrawOverlays(image_, overlays_);
  return CursorCell(screen);
}

}  // namespace twig
