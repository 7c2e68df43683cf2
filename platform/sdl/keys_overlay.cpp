/*
 * Builds the list of keys from kWindowKeys and draws it in a box centred on the picture. The same
 * lines give the box its size and its text, so a new row in the table changes both.
 */
#include "platform/sdl/keys_overlay.hpp"

#include <algorithm>
#include <string_view>

#include "platform/sdl/text_box.hpp"
#include "platform/window_keys.hpp"

namespace twig {

std::vector<std::string> KeysOverlayLines() {
  std::size_t keys_width = 0;
  for (const WindowKey& row : kWindowKeys) {
    keys_width = std::max(keys_width, row.keys.size());
  }
  std::vector<std::string> lines = {"The window's keys", ""};
  for (const WindowKey& row : kWindowKeys) {
    std::string line(row.keys);
    // Padding to the longest keys text plus two spaces makes the summaries start in one column.
    line.resize(keys_width + 2, ' ');
    lines.push_back(line.append(row.summary));
  }
  lines.insert(lines.end(), {"", "Any key or click closes this list."});
  return lines;
}

PixelArea KeysOverlayArea() {
  const PixelArea size = TextBoxSize(KeysOverlayLines());
  return {(ScreenImage::kWidth - size.width) / 2, (ScreenImage::kHeight - size.height) / 2,
          size.width, size.height};
}

void DrawKeysOverlay(ScreenImage& image) {
  DrawTextBox(image, KeysOverlayLines(), KeysOverlayArea());
}

}  // namespace twig
