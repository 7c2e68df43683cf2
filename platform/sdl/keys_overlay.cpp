/*
 * Lays a framed list of keys over a finished screen image. KeysOverlayArea works out the box from
 * the number of lines and a fixed line width. DrawKeysOverlay blackens that box, frames it and
 * then draws the text one cell inside, in this order because the fill would wipe out the text.
 */
#include "platform/sdl/keys_overlay.hpp"

#include <array>
#include <string_view>

#include "console/font8x8.hpp"

namespace twig {

namespace {

constexpr std::array<std::string_view, 11> kLines = {
    "The window's keys",
    "",
    "F1                 this list",
    "Alt+Enter or F11   full screen and back",
    "F12                save the screen as a PNG file",
    "Ctrl+Break         break into the program",
    "Ctrl+Num Lock      pause until a key is pressed",
    "Ctrl+Print Screen  copy text output to standard output",
    "Click              pick an individual of the brood",
    "",
    "Any key or click closes this list.",
};
// The longest line, the one for Ctrl+Print Screen, has exactly 54 characters; a longer one needs a
// larger value here, or its text runs over the frame.
constexpr int kColumns = 54;
constexpr int kCell = 8;
constexpr std::uint8_t kInk = 0xFF;
constexpr std::uint8_t kFrame = 0xAA;

void DrawText(ScreenImage& image, std::string_view text, int left, int top) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<std::uint8_t>(text[i]);
    for (int row = 0; row < kCell; ++row) {
      for (int column = 0; column < kCell; ++column) {
        const bool on = GlyphPixelLit(code, row, column);
        const int x = left + static_cast<int>(i) * kCell + column;
        image.grey[static_cast<std::size_t>((top + row) * ScreenImage::kWidth + x)] = on ? kInk : 0;
      }
    }
  }
}

}  // namespace

PixelArea KeysOverlayArea() {
  // One cell of margin on each side: 56 × 8 = 448 pixels across, and 13 × 8 = 104 down for the 11
  // lines.
  const int width = (kColumns + 2) * kCell;
  const int height = (static_cast<int>(kLines.size()) + 2) * kCell;
  return {(ScreenImage::kWidth - width) / 2, (ScreenImage::kHeight - height) / 2, width, height};
}

void DrawKeysOverlay(ScreenImage& image) {
  const PixelArea box = KeysOverlayArea();
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) {
      // The frame is one pixel thick and two pixels in from the box's edge, inside the margin the
      // text leaves free.
      const bool edge = y == box.y + 2 || y == box.y + box.height - 3 || x == box.x + 2 ||
                        x == box.x + box.width - 3;
      image.grey[static_cast<std::size_t>(y * ScreenImage::kWidth + x)] = edge ? kFrame : 0;
    }
  }
  for (std::size_t line = 0; line < kLines.size(); ++line) {
    DrawText(image, kLines[line], box.x + kCell, box.y + kCell * (static_cast<int>(line) + 1));
  }
}

}  // namespace twig
