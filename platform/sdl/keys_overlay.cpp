#include "platform/sdl/keys_overlay.hpp"

#include <algorithm>
#include <string_view>

#include "console/font8x8.hpp"
#include "platform/window_keys.hpp"

namespace twig {

namespace {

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

int Columns(const std::vector<std::string>& lines) {
  std::size_t columns = 0;
  for (const std::string& line : lines) {
    columns = std::max(columns, line.size());
  }
  return static_cast<int>(columns);
}

}  // namespace

std::vector<std::string> KeysOverlayLines() {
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
  lines.insert(lines.end(), {"", "Any key or click closes this list."});
  return lines;
}

PixelArea KeysOverlayArea() {
  const std::vector<std::string> lines = KeysOverlayLines();
  const int width = (Columns(lines) + 2) * kCell;
  const int height = (static_cast<int>(lines.size()) + 2) * kCell;
  return {(ScreenImage::kWidth - width) / 2, (ScreenImage::kHeight - height) / 2, width, height};
}

void DrawKeysOverlay(ScreenImage& image) {
  const PixelArea box = KeysOverlayArea();
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) {
      const bool edge = y == box.y + 2 || y == box.y + box.height - 3 || x == box.x + 2 ||
                        x == box.x + box.width - 3;
      image.grey[static_cast<std::size_t>(y * ScreenImage::kWidth + x)] = edge ? kFrame : 0;
    }
  }
  const std::vector<std::string> lines = KeysOverlayLines();
  for (std::size_t line = 0; line < lines.size(); ++line) {
    DrawText(image, lines[line], box.x + kCell, box.y + kCell * (static_cast<int>(line) + 1));
  }
}

}  // namespace twig
