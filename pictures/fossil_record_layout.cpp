/*
 * Works out pixel positions from slots: the column times the shared column width gives the left
 * edge, the line times the row pitch the top, and fixed offsets do the rest. The constructor
 * measures the rows and notes once, and the widest sets the width of every column. The drawing and
 * the clickable frames of FramedParentsOf use the same arithmetic and therefore agree.
 */
#include "pictures/fossil_record_layout.hpp"

#include <algorithm>

#include "drawing/draw_brood.hpp"

namespace twig {

namespace {

// The screen's brood grid place of each cell: its stem stands mid-cell.
constexpr int kFirstCellLeft = kFirstStemX - kGridPitch / 2;

using Layout = FossilRecordLayout;

// Starts from the room for one cell, 48 + 84 = 132. A genes line of 60 glyphs needs 48 + 4 + 480 =
// 532, more than the 468 of five cells.
int WidestColumn(const FossilRecord& record) {
  int widest = Layout::kLabelWidth + Layout::kColumnPitch;
  for (const FossilRow& row : record.rows) {
    widest = std::max({widest, Layout::kLabelWidth + row.cells * Layout::kColumnPitch,
                       Layout::kLabelWidth + Layout::kGap + TextWidth(row.genes_line)});
  }
  for (const FossilNote& note : record.notes) {
    widest = std::max(widest, TextWidth(note.text) + 2 * Layout::kGap);
  }
  return widest;
}

int Bottom(const FossilRecord& record) {
  int bottom = 0;
  for (const FossilRow& row : record.rows) {
    bottom = std::max(bottom, (row.slot.line + 1) * Layout::kRowPitch);
  }
  for (const FossilNote& note : record.notes) {
    bottom = std::max(bottom, note.slot.line * Layout::kRowPitch + Layout::kNoteHeight);
  }
  return bottom;
}

}  // namespace

int TextWidth(std::string_view text) {
  return static_cast<int>(text.size()) * FossilRecordLayout::kGlyphSize;
}

FossilRecordLayout::FossilRecordLayout(const FossilRecord& record)
    : column_width_(WidestColumn(record)), columns_(record.columns), height_(Bottom(record)) {}

FossilRecordLayout::Place FossilRecordLayout::CellInRecord(RecordSlot slot, int individual) const {
  return {Left(slot) + kLabelWidth + individual * kColumnPitch + kGap / 2,
          slot.line * kRowPitch + kGap / 2};
}

FossilRecordLayout::Place FossilRecordLayout::CellOnScreen(int individual) {
  return {(individual % kPlacesInARow) * kCellWidth + kFirstCellLeft,
          (individual / kPlacesInARow) * kCellHeight};
}

FossilRecordLayout::Area FossilRecordLayout::FrameInRecord(RecordSlot slot, int individual) const {
  const Place cell = CellInRecord(slot, individual);
  return {cell.x - kGap / 2, cell.y - kGap / 2, kCellWidth + kGap,
          kCellHeight + kCaptionHeight + kGap};
}

FossilRecordLayout::Place FossilRecordLayout::CaptionStart(RecordSlot slot, int individual) const {
  const Place cell = CellInRecord(slot, individual);
  return {cell.x, cell.y + kCellHeight + 1};
}

FossilRecordLayout::Place FossilRecordLayout::CaptionEnd(RecordSlot slot, int individual) const {
  const Place cell = CellInRecord(slot, individual);
  return {cell.x + kCellWidth, cell.y + kCellHeight + 1};
}

FossilRecordLayout::Place FossilRecordLayout::LabelEnd(RecordSlot slot) const {
  return {Left(slot) + kLabelWidth - kGlyphSize,
          slot.line * kRowPitch + kGap / 2 + (kCellHeight - kGlyphSize) / 2};
}

FossilRecordLayout::Place FossilRecordLayout::GenesLineStart(RecordSlot slot) const {
  return {Left(slot) + kLabelWidth + kGap / 2,
          slot.line * kRowPitch + kGap + kCellHeight + kCaptionHeight + kGap / 2};
}

FossilRecordLayout::Place FossilRecordLayout::NotePlace(RecordSlot slot) const {
  return {Left(slot) + kGap, slot.line * kRowPitch + kGap};
}

std::vector<FramedParentArea> FramedParentsOf(const FossilRecord& record) {
  const FossilRecordLayout layout(record);
  std::vector<FramedParentArea> parents;
  for (const FossilRow& row : record.rows) {
    if (row.chosen) {
      // The choice counts from 1, the frame's individual from 0.
      parents.push_back({layout.FrameInRecord(row.slot, *row.chosen - 1), row.number});
    }
  }
  return parents;
}

}  // namespace twig
