#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "pictures/fitted_cell.hpp"
#include "pictures/fossil_record_rows.hpp"
#include "pictures/screen_painter.hpp"

namespace twig {

// The part of a drawing that one cell of a fossil record shows: a window onto a screen.
struct CellView {
  const Screen* screen = nullptr;
  const std::vector<DrawnLine>* lines = nullptr;  // as handed to that screen, when kept
  int left = 0;                                   // the window on the screen
  int top = 0;
  int width = 0;              // cut where the screen ends
  std::string magnification;  // when drawn alone
};

// Draws the cells of a fossil record's rows one after another with the program's own drawing.
class FossilCells {
 public:
  FossilCells(Cells cells, bool keep_lines) : cells_(cells), painter_(keep_lines) {}

  // Each cell of a row in turn, valid until the next call. Throws RuntimeFailure for genes the
  // drawing cannot draw.
  CellView Cell(const FossilRow& row, int individual);

 private:
  const FittedCell& Fitted(const GeneTable& genes, Integer individual);

  Cells cells_;
  ScreenPainter painter_;
  const FossilRow* painted_row_ = nullptr;
  std::map<std::array<std::int16_t, 7>, FittedCell> fitted_;  // by genes 2 to 8
};

}  // namespace twig
