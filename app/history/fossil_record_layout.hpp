#pragma once

#include <string>

#include "app/history/session_history.hpp"

namespace twig {

// Where the fossil record puts things, in pixels of the screen: one row per generation, its
// number at the left, then its brood in a line of cells, each cell the part of the brood screen
// that belongs to one individual's grid place (80 × 100, the stem at the middle of its width).
// A gap of four pixels lies around every cell, and the chosen parent's frame runs through it.
struct FossilRecordLayout {
  static constexpr int kCellWidth = 80;
  static constexpr int kCellHeight = 100;
  static constexpr int kGap = 4;
  static constexpr int kColumnPitch = kCellWidth + kGap;
  static constexpr int kRowPitch = kCellHeight + kGap;
  static constexpr int kGlyphSize = 8;
  static constexpr int kLabelWidth = 6 * kGlyphSize;  // four digits and room either side

  // Sized for the history's broadest brood and, below the rows, its closing note if any.
  explicit FossilRecordLayout(const SessionHistory& history);

  int Width() const { return width_; }
  int Height() const { return height_; }

  struct Place {
    int x;
    int y;
  };
  // Generations and individuals counted from 0. The cell's top left in the record, and the top
  // left of the same part of the brood screen.
  static Place CellInRecord(int generation, int individual);
  static Place CellOnScreen(int individual);
  // The generation's number, right-aligned before its cells.
  static Place LabelEnd(int generation);
  // The closing note, when the session did not end normally.
  Place NotePlace() const { return {kGap, rows_height_ + kGap}; }
  const std::string& Note() const { return note_; }

 private:
  std::string note_;
  int rows_height_;
  int width_;
  int height_;
};

}  // namespace twig
