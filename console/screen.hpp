#pragma once

#include <array>
#include <cstdint>

namespace twig {

enum class ScreenMode : std::uint8_t { Text, Graphics };

// The text cursor, 1-based; column 81 is the past-the-end state after a character in column 80.
struct CursorPlace {
  int row = 1;
  int column = 1;

  friend bool operator==(const CursorPlace&, const CursorPlace&) = default;
};

// How the input cursor is shown while a prompt waits for a key.
enum class CursorShape : std::uint8_t { Hidden, Overwrite, Insert };

// What the user sees: the 25 × 80 grid of code page 437 cells, the cursor and, on the graphics
// screen, the 640 × 200 bitmap under the cells. Pixels are packed eight to a byte, leftmost in the
// most significant bit, so one byte is one pixel row of one text cell.
class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  static constexpr int kWindowRows = 24;  // rows 1..24 scroll; row 25 never does
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 200;
  static constexpr int kBytesPerRow = kWidth / 8;
  static constexpr int kCellSize = 8;
  static constexpr std::uint8_t kBlank = ' ';

  ScreenMode Mode() const { return mode_; }
  // Switching mode clears the screen and homes the cursor, as a display mode switch does.
  void SetMode(ScreenMode mode);

  // Blanks every cell and turns every pixel off; the cursor is not moved.
  void Clear();

  std::uint8_t Cell(int row, int column) const { return cells_[Index(row, column)]; }
  // On the graphics screen the cell's 64 pixels become the glyph: text is opaque.
  void WriteCell(int row, int column, std::uint8_t character);

  // Rows 2..24 move up one, row 24 becomes blank; row 25 stays.
  void ScrollWindow();
  // All 25 rows move up one and row 25 becomes blank (the failure report on the bottom row).
  void ScrollWholeScreen();

  bool Pixel(int x, int y) const {
    return (bits_[y * kBytesPerRow + x / 8] & (0x80 >> (x % 8))) != 0;
  }
  void SetPixel(int x, int y, bool on) {
    std::uint8_t& byte = bits_[y * kBytesPerRow + x / 8];
    const auto mask = static_cast<std::uint8_t>(0x80 >> (x % 8));
    byte = on ? (byte | mask) : (byte & ~mask);
  }
  // 80 packed bytes of pixel row y.
  const std::uint8_t* PixelRow(int y) const { return &bits_[y * kBytesPerRow]; }
  // The same bytes to write, for drawing runs of pixels a byte at a time.
  std::uint8_t* PixelRow(int y) { return &bits_[y * kBytesPerRow]; }

  CursorPlace Cursor() const { return cursor_; }
  void SetCursor(CursorPlace place) { cursor_ = place; }
  CursorShape Shape() const { return shape_; }
  void SetShape(CursorShape shape) { shape_ = shape; }

 private:
  static int Index(int row, int column) { return (row - 1) * kColumns + (column - 1); }
  void ScrollRows(int first_row, int last_row);

  ScreenMode mode_ = ScreenMode::Text;
  std::array<std::uint8_t, kRows* kColumns> cells_ = Blanks();
  std::array<std::uint8_t, kBytesPerRow * kHeight> bits_{};
  CursorPlace cursor_;
  CursorShape shape_ = CursorShape::Hidden;

  static constexpr std::array<std::uint8_t, kRows * kColumns> Blanks() {
    std::array<std::uint8_t, kRows * kColumns> blanks{};
    blanks.fill(kBlank);
    return blanks;
  }
};

}  // namespace twig
