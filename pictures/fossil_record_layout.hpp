#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pictures/fossil_record_rows.hpp"

namespace twig {

// Where the fossil record puts things, in pixels of the screen: one row per generation, its
// number at the left, then its brood in a line of 80 × 100 cells, each numbered underneath (with
// its magnification when drawn alone), then the chosen parent's genes on a line of their own. A
// gap of four pixels lies around every cell and its caption, and the chosen parent's frame runs
// through it. Branches stand side by side, in columns as wide as the widest row.
class FossilRecordLayout {
 public:
  static constexpr int kCellWidth = 80;
  static constexpr int kCellHeight = 100;
  static constexpr int kCaptionHeight = 10;
  static constexpr int kGap = 4;
  static constexpr int kGlyphSize = 8;
  static constexpr int kGenesLineHeight = kGlyphSize + kGap;
  static constexpr int kColumnPitch = kCellWidth + kGap;
  static constexpr int kRowPitch = kCellHeight + kCaptionHeight + kGap + kGenesLineHeight;
  static constexpr int kLabelWidth = 6 * kGlyphSize;  // four digits and room either side
  static constexpr int kNoteHeight = kGlyphSize + 2 * kGap;

  explicit FossilRecordLayout(const FossilRecord& record);

  int Width() const { return column_width_ * columns_; }
  int Height() const { return height_; }

  struct Place {
    int x;
    int y;
  };
  // Individuals counted from 0. The cell's top left in the record, and the top left of the same
  // part of the brood screen.
  Place CellInRecord(RecordSlot slot, int individual) const;
  static Place CellOnScreen(int individual);
  // The chosen parent's frame around its cell and caption, through the gap.
  struct Area {
    int x;
    int y;
    int width;
    int height;
  };
  Area FrameInRecord(RecordSlot slot, int individual) const;
  // The caption's number at the left under the cell, its magnification at the right.
  Place CaptionStart(RecordSlot slot, int individual) const;
  Place CaptionEnd(RecordSlot slot, int individual) const;
  // The row's number, right-aligned before its cells.
  Place LabelEnd(RecordSlot slot) const;
  Place GenesLineStart(RecordSlot slot) const;
  Place NotePlace(RecordSlot slot) const;

 private:
  int Left(RecordSlot slot) const { return slot.column * column_width_; }

  int column_width_;
  int columns_;
  int height_;
};

// A chosen parent's frame in the record, and the generation whose brood it was chosen from: where
// a click goes back to that generation.
struct FramedParentArea {
  FossilRecordLayout::Area frame;
  int generation = 0;
};

// Every chosen parent's frame in the record, row by row.
std::vector<FramedParentArea> FramedParentsOf(const FossilRecord& record);

// Text in the program's font, one glyph after another.
int TextWidth(std::string_view text);

}  // namespace twig
