#include "app/history/fossil_record_layout.hpp"

#include <algorithm>

#include "drawing/draw_brood.hpp"

namespace twig {

namespace {

// The screen's brood grid place of each cell: its stem stands mid-cell.
constexpr int kFirstCellLeft = kFirstStemX - kGridPitch / 2;

int WidestRow(const FossilRecord& record) {
  using Layout = FossilRecordLayout;
  int widest = Layout::kLabelWidth + Layout::kColumnPitch;
  for (const FossilRow& row : record.rows) {
    widest = std::max({widest, Layout::kLabelWidth + row.cells * Layout::kColumnPitch,
                       Layout::kLabelWidth + Layout::kGap + TextWidth(row.genes_line)});
  }
  return widest;
}

}  // namespace

int TextWidth(std::string_view text) {
  return static_cast<int>(text.size()) * FossilRecordLayout::kGlyphSize;
}

FossilRecordLayout::FossilRecordLayout(const FossilRecord& record)
    : rows_height_(static_cast<int>(record.rows.size()) * kRowPitch),
      width_(std::max(WidestRow(record), TextWidth(record.note) + 2 * kGap)),
      height_(rows_height_ + (record.note.empty() ? 0 : kGlyphSize + 2 * kGap)) {}

FossilRecordLayout::Place FossilRecordLayout::CellInRecord(int row, int individual) {
  return {kLabelWidth + individual * kColumnPitch + kGap / 2, row * kRowPitch + kGap / 2};
}

FossilRecordLayout::Place FossilRecordLayout::CellOnScreen(int individual) {
  return {(individual % kPlacesInARow) * kCellWidth + kFirstCellLeft,
          (individual / kPlacesInARow) * kCellHeight};
}

FossilRecordLayout::Place FossilRecordLayout::CaptionStart(int row, int individual) {
  const Place cell = CellInRecord(row, individual);
  return {cell.x, cell.y + kCellHeight + 1};
}

FossilRecordLayout::Place FossilRecordLayout::CaptionEnd(int row, int individual) {
  const Place cell = CellInRecord(row, individual);
  return {cell.x + kCellWidth, cell.y + kCellHeight + 1};
}

FossilRecordLayout::Place FossilRecordLayout::LabelEnd(int row) {
  return {kLabelWidth - kGlyphSize, row * kRowPitch + kGap / 2 + (kCellHeight - kGlyphSize) / 2};
}

FossilRecordLayout::Place FossilRecordLayout::GenesLineStart(int row) {
  return {kLabelWidth + kGap / 2, row * kRowPitch + kGap + kCellHeight + kCaptionHeight + kGap / 2};
}

}  // namespace twig
