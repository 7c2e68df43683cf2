/*
 * Draws a session's broods, one per row, into a single bitmap. The layout gives the size first,
 * then each generation is painted on a shared painter and its cells copied out before the next is
 * painted. Numbers and the closing note are set glyph by glyph.
 */
#include "app/history/fossil_record_bitmap.hpp"

#include <string>

#include "app/history/fossil_record_layout.hpp"
#include "app/render/screen_painter.hpp"
#include "console/font8x8.hpp"

namespace twig {

namespace {

using Layout = FossilRecordLayout;

void WriteText(Bitmap& record, Layout::Place at, std::string_view text) {
  for (std::size_t character = 0; character < text.size(); ++character) {
    // Made unsigned so that a character above 127 does not become a negative glyph code.
    const auto code = static_cast<std::uint8_t>(text[character]);
    const int left = at.x + static_cast<int>(character) * Layout::kGlyphSize;
    for (int line = 0; line < Layout::kGlyphSize; ++line) {
      for (int column = 0; column < Layout::kGlyphSize; ++column) {
        if (GlyphPixelLit(code, line, column)) {
          record.Light(left + column, at.y + line);
        }
      }
    }
  }
}

// Only lit pixels are copied, a byte of the screen at a time, since most of a brood is dark.
void CopyCell(const Screen& screen, int individual, Bitmap& record, Layout::Place to) {
  const Layout::Place from = Layout::CellOnScreen(individual);
  // A cell in the last column may reach past the screen's edge, so the copy stops there.
  const int right = std::min(from.x + Layout::kCellWidth, Screen::kWidth);
  for (int y = 0; y < Layout::kCellHeight; ++y) {
    const std::uint8_t* row = screen.PixelRow(from.y + y);
    for (int x = from.x; x < right; ++x) {
      if (row[x / 8] == 0) {
        // Jumps to the last pixel of a dark byte, and the loop's step enters the next one: from x
        // = 83 to 87, then 88.
        x |= 7;
      } else if (screen.Pixel(x, from.y + y)) {
        record.Light(to.x + x - from.x, to.y + y);
      }
    }
  }
}

// Lies two pixels outside the cell, within its own pitch. The first cell, at (50, 2), is framed
// from x 48 to 131 and y 0 to 103; its neighbour's frame would start at 132, so the two never
// overlap.
void Frame(Bitmap& record, Layout::Place cell) {
  const int left = cell.x - Layout::kGap / 2;
  const int top = cell.y - Layout::kGap / 2;
  const int right = cell.x + Layout::kCellWidth + Layout::kGap / 2 - 1;
  const int bottom = cell.y + Layout::kCellHeight + Layout::kGap / 2 - 1;
  for (int x = left; x <= right; ++x) {
    record.Light(x, top);
    record.Light(x, bottom);
  }
  for (int y = top; y <= bottom; ++y) {
    record.Light(left, y);
    record.Light(right, y);
  }
}

void DrawGeneration(ScreenPainter& painter, const BredGeneration& bred, int generation,
                    Bitmap& record) {
  const Screen& screen = painter.PaintBrood(bred.genes, bred.brood_size);
  for (int individual = 0; individual < bred.brood_size; ++individual) {
    const Layout::Place cell = Layout::CellInRecord(generation, individual);
    CopyCell(screen, individual, record, cell);
    // The choice counts from 1, and an empty one equals no individual.
    if (bred.chosen == individual + 1) {
      Frame(record, cell);
    }
  }
  const std::string number = std::to_string(generation + 1);
  const Layout::Place end = Layout::LabelEnd(generation);
  // Moves left by the number's width: "12" takes 16 pixels and ends at x = 40, so it starts at 24.
  WriteText(record, {end.x - static_cast<int>(number.size()) * Layout::kGlyphSize, end.y}, number);
}

}  // namespace

Bitmap DrawFossilRecord(const SessionHistory& history) {
  const Layout layout(history);
  Bitmap record(layout.Width(), layout.Height());
  ScreenPainter painter(false);
  for (std::size_t generation = 0; generation < history.generations.size(); ++generation) {
    DrawGeneration(painter, history.generations[generation], static_cast<int>(generation), record);
  }
  WriteText(record, layout.NotePlace(), layout.Note());
  return record;
}

}  // namespace twig
