/*
 * Paints text and framed boxes into a grey screen image. Every pixel goes through one bounds
 * check, so a label or box may hang over an edge and is simply cut there. A box is filled first
 * and its lines are then drawn over it as labels.
 */
#include "platform/sdl/text_box.hpp"

#include <algorithm>

#include "console/font8x8.hpp"

namespace twig {

namespace {

constexpr int kCell = 8;
constexpr std::uint8_t kInk = 0xFF;
constexpr std::uint8_t kFrame = 0xAA;

void SetGrey(ScreenImage& image, int x, int y, std::uint8_t grey) {
  if (x >= 0 && x < ScreenImage::kWidth && y >= 0 && y < ScreenImage::kHeight) {
    image.grey[static_cast<std::size_t>(y * ScreenImage::kWidth + x)] = grey;
  }
}

}  // namespace

// The cast keeps byte values above 127 from turning negative as glyph codes. Unlit pixels are
// painted black too, so each cell covers what lay beneath it.
void DrawLabel(ScreenImage& image, std::string_view text, int left, int top) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<std::uint8_t>(text[i]);
    for (int row = 0; row < kCell; ++row) {
      for (int column = 0; column < kCell; ++column) {
        SetGrey(image, left + static_cast<int>(i) * kCell + column, top + row,
                GlyphPixelLit(code, row, column) ? kInk : 0);
      }
    }
  }
}

PixelArea TextBoxSize(const std::vector<std::string>& lines) {
  std::size_t columns = 0;
  for (const std::string& line : lines) {
    columns = std::max(columns, line.size());
  }
  // Two lines, the longer of 10 characters, give (10 + 2) * 8 = 96 by (2 + 2) * 8 = 32 pixels.
  return {0, 0, (static_cast<int>(columns) + 2) * kCell,
          (static_cast<int>(lines.size()) + 2) * kCell};
}

// Only the corner of the area passed in counts; its size is worked out again from the lines.
void DrawTextBox(ScreenImage& image, const std::vector<std::string>& lines, PixelArea box) {
  const PixelArea size = TextBoxSize(lines);
  box.width = size.width;
  box.height = size.height;
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) {
      const bool edge = y == box.y + 2 || y == box.y + box.height - 3 || x == box.x + 2 ||
                        x == box.x + box.width - 3;
      SetGrey(image, x, y, edge ? kFrame : 0);
    }
  }
  for (std::size_t line = 0; line < lines.size(); ++line) {
    DrawLabel(image, lines[line], box.x + kCell, box.y + kCell * (static_cast<int>(line) + 1));
  }
}

}  // namespace twig
