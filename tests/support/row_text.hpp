#pragma once

#include <string>

#include "console/screen.hpp"

namespace twig::testing {

// Text row r of the grid, all 80 cells.
inline std::string RowText(const Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= Screen::kColumns; ++column) {
    text += static_cast<char>(screen.Cell(row, column));
  }
  return text;
}

}  // namespace twig::testing
