/*
 * Computes the size of the fossil record and the places of its cells and labels. The size depends
 * on the history, while the place functions are static and follow from the constants alone, so
 * cells line up whatever the session holds.
 */
#include "app/history/fossil_record_layout.hpp"

#include <algorithm>

#include "drawing/draw_brood.hpp"

namespace twig {

namespace {

// The screen's brood grid place of each cell: its stem stands mid-cell.
constexpr int kFirstCellLeft = kFirstStemX - kGridPitch / 2;

int BroadestBrood(const SessionHistory& history) {
  // Starts at 1 so that a history without generations still leaves room for one cell.
  int broadest = 1;
  for (const BredGeneration& generation : history.generations) {
    broadest = std::max(broadest, generation.brood_size);
  }
  return broadest;
}

// "The record stops here" or "Then the failure report: Overflow" and the like; empty at a normal
// end.
std::string ClosingNote(const SessionHistory& history) {
  switch (history.ending) {
    case SessionEnding::Normal:
      return {};
    case SessionEnding::KeysRanOut:
      return "The record stops here";
    case SessionEnding::FailureReport:
      return "Then the failure report: " + history.failure;
  }
  return {};
}

}  // namespace

// The sizes use note_ and rows_height_, so those members must stay declared first. Two generations
// of nine without a note give 48 + 9 * 84 = 804 by 208 pixels; a note adds 16 to the height.
FossilRecordLayout::FossilRecordLayout(const SessionHistory& history)
    : note_(ClosingNote(history)),
      rows_height_(static_cast<int>(history.generations.size()) * kRowPitch),
      width_(std::max(kLabelWidth + BroadestBrood(history) * kColumnPitch,
                      static_cast<int>(note_.size() + 1) * kGlyphSize + kGap)),
      height_(rows_height_ + (note_.empty() ? 0 : kGlyphSize + 2 * kGap)) {}

FossilRecordLayout::Place FossilRecordLayout::CellInRecord(int generation, int individual) {
  // Generation 1, individual 2 lies at (218, 106).
  return {kLabelWidth + individual * kColumnPitch + kGap / 2, generation * kRowPitch + kGap / 2};
}

FossilRecordLayout::Place FossilRecordLayout::CellOnScreen(int individual) {
  return {(individual % kPlacesInARow) * kCellWidth + kFirstCellLeft,
          (individual / kPlacesInARow) * kCellHeight};
}

FossilRecordLayout::Place FossilRecordLayout::LabelEnd(int generation) {
  // Centres the digits on the cell's height: row 0 gives (40, 48).
  return {kLabelWidth - kGlyphSize,
          generation * kRowPitch + kGap / 2 + (kCellHeight - kGlyphSize) / 2};
}

}  // namespace twig
