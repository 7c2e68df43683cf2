#include "platform/sdl/window_image.hpp"

#include "platform/sdl/displayed_image.hpp"
#include "platform/sdl/keys_overlay.hpp"

namespace twig {

const ScreenImage& WindowImage::Render(const Screen& screen, bool cursor_on,
                                       const std::vector<std::string>* list) {
  image_ = DisplayedImage(screen, cursor_on);
  list_ = list != nullptr ? *list : std::vector<std::string>{};
  if (!list_.empty()) {
    DrawListOverlay(image_, list_);
  }
  return image_;
}

// The list covers whatever of the cursor lies under it, so it is drawn again over the cell.
PixelArea WindowImage::Blink(const Screen& screen) {
  InvertCursor(screen, image_);
  if (!list_.empty()) {
    DrawListOverlay(image_, list_);
  }
  return CursorCell(screen);
}

}  // namespace twig
