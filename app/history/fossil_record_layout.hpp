#pragma once

#include <string>

#include "app/history/fossil_record_rows.hpp"

namespace twig {

// Where the fossil record puts things, in pixels of the screen: one row per generation, its
// number at the left, then its brood in a line of 80 × 100 cells, each numbered underneath (with
// its magnification when drawn alone), then the chosen parent's genes on a line of their own. A
// gap of four pixels lies around every cell and its caption, and the chosen parent's frame runs
// through it.
struct FossilRecordLayout {
  static constexpr int kCellWidth = 80;
  static constexpr int kCellHeight = 100;
  static constexpr int kCaptionHeight = 10;
  static constexpr int kGap = 4;
  static constexpr int kGlyphSize = 8;
  static constexpr int kGenesLineHeight = kGlyphSize + kGap;
  static constexpr int kColumnPitch = kCellWidth + kGap;
  static constexpr int kRowPitch = kCellHeight + kCaptionHeight + kGap + kGenesLineHeight;
  static constexpr int kLabelWidth = 6 * kGlyphSize;  // four digits and room either side

  // Sized for the record's broadest row and, below the rows, its closing note if any.
  explicit FossilRecordLayout(const FossilRecord& record);

  int Width() const { return width_; }
  int Height() const { return height_; }

  struct Place {
    int x;
    int y;
  };
  // Rows of the picture and individuals counted from 0. The cell's top left in the record, and
  // the top left of the same part of the brood screen.
  static Place CellInRecord(int row, int individual);
  static Place CellOnScreen(int individual);
  // The caption's number at the left under the cell, its magnification at the right.
  static Place CaptionStart(int row, int individual);
  static Place CaptionEnd(int row, int individual);
  // The row's number, right-aligned before its cells.
  static Place LabelEnd(int row);
  static Place GenesLineStart(int row);
  // The closing note, when the session did not end normally.
  Place NotePlace() const { return {kGap, rows_height_ + kGap}; }

 private:
  int rows_height_;
  int width_;
  int height_;
};

// Text in the program's font, one glyph after another from `at`.
int TextWidth(std::string_view text);

}  // namespace twig
