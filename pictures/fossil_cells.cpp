#include "pictures/fossil_cells.hpp"

#include <algorithm>

#include "pictures/fossil_record_layout.hpp"

namespace twig {

// The drawing alone depends on genes 2 to 8 only, and a record shows many a drawing again: a
// child whose mutation fell on gene 9 or on a gene at its limit, siblings stepped alike.
const FittedCell& FossilCells::Fitted(const GeneTable& genes, Integer individual) {
  std::array<std::int16_t, 7> key{};
  for (int gene = 2; gene <= 8; ++gene) {
    key[static_cast<std::size_t>(gene) - 2] = genes.Get(individual, gene).Value();
  }
  auto found = fitted_.find(key);
  if (found == fitted_.end()) {
    found = fitted_.emplace(key, FitIntoCell(genes, individual)).first;
  }
  return found->second;
}

CellView FossilCells::Cell(const FossilRow& row, int individual) {
  using Layout = FossilRecordLayout;
  CellView view;
  view.lines = &painter_.Lines();
  if (cells_ == Cells::Alone) {
    const FittedCell& fitted = Fitted(*row.genes, individual + 1);
    view.screen = &painter_.PaintMagnified(*row.genes, individual + 1, fitted.magnification);
    view.left = fitted.left;
    view.top = fitted.top;
    view.width = FittedCell::kWidth;
    view.magnification = "x" + fitted.magnification_text;
    painted_row_ = nullptr;
    return view;
  }
  // The brood screen is drawn once for all of its row's cells.
  if (painted_row_ != &row) {
    painter_.PaintBrood(*row.genes, row.cells);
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
