/*
 * Turns a fossil record into a bitmap by taking every position from the layout and copying lit
 * pixels from the screens on which the cells are drawn. Each cell is copied before the next one is
 * requested, because a view lasts only until then. Pixels are lit and never cleared, so texts,
 * cells and frames can be drawn in any order.
 */
#include "pictures/fossil_record_bitmap.hpp"

#include <string>

#include "console/font8x8.hpp"
#include "pictures/fossil_cells.hpp"
#include "pictures/fossil_record_layout.hpp"

namespace twig {

namespace {

using Layout = FossilRecordLayout;

void WriteText(Bitmap& record, Layout::Place at, std::string_view text) {
  for (std::size_t character = 0; character < text.size(); ++character) {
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

// The end is exclusive: three glyphs ending at x = 100 start at 76 and reach 99 at most. Empty
// text lights nothing, as with the magnification of a cell taken from the brood screen.
void WriteTextEndingAt(Bitmap& record, Layout::Place end, std::string_view text) {
  WriteText(record, {end.x - TextWidth(text), end.y}, text);
}

// Only lit pixels are copied, a byte of the screen at a time, since most of a drawing is dark.
void CopyCell(const CellView& view, Bitmap& record, Layout::Place to) {
  const Screen& screen = *view.screen;
  for (int y = 0; y < Layout::kCellHeight; ++y) {
    const std::uint8_t* row = screen.PixelRow(view.top + y);
    for (int x = view.left; x < view.left + view.width; ++x) {
      // A byte holds eight pixels, so a dark one is skipped whole: at x = 20 the byte is 2, x
      // becomes 23 and the loop's increment lands on 24.
      if (row[x / 8] == 0) {
        x |= 7;
      } else if (screen.Pixel(x, view.top + y)) {
        record.Light(to.x + x - view.left, to.y + y);
      }
    }
  }
}

void Frame(Bitmap& record, const Layout::Area& frame) {
  const int left = frame.x;
  const int top = frame.y;
  const int right = frame.x + frame.width - 1;
  const int bottom = frame.y + frame.height - 1;
  for (int x = left; x <= right; ++x) {
    record.Light(x, top);
    record.Light(x, bottom);
  }
  for (int y = top; y <= bottom; ++y) {
    record.Light(left, y);
    record.Light(right, y);
  }
}

void DrawRow(const Layout& layout, FossilCells& cells, const FossilRow& row, Bitmap& record) {
  for (int individual = 0; individual < row.cells; ++individual) {
    const Layout::Place cell = layout.CellInRecord(row.slot, individual);
    const CellView view = cells.Cell(row, individual);
    CopyCell(view, record, cell);
    if (row.number != 0) {
      WriteText(record, layout.CaptionStart(row.slot, individual), std::to_string(individual + 1));
    }
    WriteTextEndingAt(record, layout.CaptionEnd(row.slot, individual), view.magnification);
    // An empty choice equals no number, so a row without one gets no frame.
    if (row.chosen == individual + 1) {
      Frame(record, layout.FrameInRecord(row.slot, individual));
    }
  }
  WriteTextEndingAt(record, layout.LabelEnd(row.slot), std::to_string(row.number));
  WriteText(record, layout.GenesLineStart(row.slot), row.genes_line);
}

}  // namespace

Bitmap DrawFossilRecord(const FossilRecord& record, Cells cells) {
  const Layout layout(record);
  Bitmap picture(layout.Width(), layout.Height());
  FossilCells drawn(cells, false);
  // The row must be the record's own element, not a copy: FossilCells knows a painted brood by the
  // row's address.
  for (const FossilRow& row : record.rows) {
    DrawRow(layout, drawn, row, picture);
  }
  for (const FossilNote& note : record.notes) {
    WriteText(picture, layout.NotePlace(note.slot), note.text);
  }
  return picture;
}

}  // namespace twig
