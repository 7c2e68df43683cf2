#include "platform/sdl/keys_overlay.hpp"

#include <algorithm>
#include <string_view>

#include "platform/sdl/text_box.hpp"
#include "platform/window_keys.hpp"

namespace twig {

std::vector<std::string> KeysOverlayLines(const std::string& kept_sessions) {
  std::size_t keys_width = 0;
  for (const WindowKey& row : kWindowKeys) {
    keys_width = std::max(keys_width, row.keys.size());
  }
  std::vector<std::string> lines = {"The window's keys", ""};
  for (const WindowKey& row : kWindowKeys) {
    std::string line(row.keys);
    line.resize(keys_width + 2, ' ');
    lines.push_back(line.append(row.summary));
  }
  if (!kept_sessions.empty()) {
    lines.insert(lines.end(), {"", kept_sessions});
  }
  lines.insert(lines.end(), {"", "Any key or click closes this list."});
  return lines;
}

PixelArea ListOverlayArea(const std::vector<std::string>& lines) {
  const PixelArea size = TextBoxSize(lines);
  return {(ScreenImage::kWidth - size.width) / 2, (ScreenImage::kHeight - size.height) / 2,
          size.width, size.height};
}

void DrawListOverlay(ScreenImage& image, const std::vector<std::string>& lines) {
  DrawTextBox(image, lines, ListOverlayArea(lines));
}

}  // namespace twig
