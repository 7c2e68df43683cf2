/*
 * Keeps the character cells and the pixel bitmap in step: in graphics mode writing a character
 * also replaces its 8 × 8 pixels, and clearing or scrolling changes both stores together. Callers
 * pass 1-based rows and columns within the grid.
 */
#include "console/screen.hpp"

#include <algorithm>
#include <cstring>

#include "console/font8x8.hpp"

namespace twig {

void Screen::SetMode(ScreenMode mode) {
  mode_ = mode;
  Clear();
  cursor_ = {};
}

void Screen::Clear() {
  cells_.fill(kBlank);
  bits_.fill(0);
}

void Screen::WriteCell(int row, int column, std::uint8_t character) {
  cells_[Index(row, column)] = character;
  if (mode_ != ScreenMode::Graphics) {
    return;
  }
  const auto& glyph = kFont8x8[character];
  for (int line = 0; line < kCellSize; ++line) {
    // Row 2, column 3 starts at byte (1 * 8 + 0) * 80 + 2 = 642; its next pixel lines follow 80
    // bytes apart.
    bits_[((row - 1) * kCellSize + line) * kBytesPerRow + (column - 1)] = glyph[line];
  }
}

void Screen::ScrollRows(int first_row, int last_row) {
  // Rows first_row + 1 .. last_row move up one; last_row becomes blank, cells and pixels alike.
  const auto cell_begin = cells_.begin() + Index(first_row, 1);
  const auto cell_end = cells_.begin() + Index(last_row + 1, 1);
  std::copy(cell_begin + kColumns, cell_end, cell_begin);
  std::fill(cell_end - kColumns, cell_end, kBlank);

  constexpr int kCellBytes = kCellSize * kBytesPerRow;
  std::uint8_t* pixel_begin = bits_.data() + (first_row - 1) * kCellBytes;
  // For rows 1 to 24 this is 23 * 640 = 14720 bytes, leaving the last 640 to clear.
  const int moved_bytes = (last_row - first_row) * kCellBytes;
  std::memmove(pixel_begin, pixel_begin + kCellBytes, moved_bytes);
  std::memset(pixel_begin + moved_bytes, 0, kCellBytes);
}

void Screen::ScrollWindow() { ScrollRows(1, kWindowRows); }

void Screen::ScrollWholeScreen() { ScrollRows(1, kRows); }

}  // namespace twig
