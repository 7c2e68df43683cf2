#include "platform/sdl/window_image.hpp"

#include "platform/sdl/displayed_image.hpp"
#include "platform/sdl/keys_overlay.hpp"

namespace twig {

const ScreenImage& WindowImage::Render(const Screen& screen, bool cursor_on, bool keys_listed) {
  image_ = DisplayedImage(screen, cursor_on);
  keys_listed_ = keys_listed;
  if (keys_listed) {
    DrawKeysOverlay(image_);
  }
  return image_;
}

// The list covers whatever of the cursor lies under it, so it is drawn again over the cell.
PixelArea WindowImage::Blink(const Screen& screen) {
  InvertCursor(screen, image_);
  if (keys_listed_) {
    DrawKeysOverlay(image_);
  }
  return CursorCell(screen);
}

}  // namespace twig
