/*
 * Paints an individual, alone or within its brood, and returns a view of where it lies. The view
 * points to the painter's screen and lines instead of copying them, so use it before asking for
 * another cell.
 */
#include "app/history/fossil_cells.hpp"

#include <algorithm>

#include "app/history/fitted_cell.hpp"
#include "app/history/fossil_record_layout.hpp"

namespace twig {

CellView FossilCells::Cell(const FossilRow& row, int individual) {
  using Layout = FossilRecordLayout;
  CellView view;
  view.lines = &painter_.Lines();
  if (cells_ == Cells::Alone) {
    const FittedCell fitted = FitIntoCell(*row.genes, individual + 1);
    view.screen = &painter_.PaintMagnified(*row.genes, individual + 1, fitted.magnification);
    view.left = fitted.left;
    view.top = fitted.top;
    view.width = FittedCell::kWidth;
    view.magnification = "x" + fitted.magnification_text;
    // The painter no longer holds a brood screen.
    painted_row_ = nullptr;
    return view;
  }
  // The brood screen is drawn once for all of its row's cells.
  if (painted_row_ != &row) {
    painter_.PaintBrood(*row.genes, row.cells);
    // Rows are told apart by address, so a row must stay in place and unchanged between its cells.
    painted_row_ = &row;
  }
  const Layout::Place on_screen = Layout::CellOnScreen(individual);
  view.screen = &painter_.Painted();
  view.left = on_screen.x;
  view.top = on_screen.y;
  view.width = std::min(Layout::kCellWidth, Screen::kWidth - on_screen.x);
  return view;
}

}  // namespace twig
