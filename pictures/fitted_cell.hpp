#pragma once

#include <string>

#include "console/real_arithmetic.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// An individual drawn alone, as the magnified view draws it, at the largest magnification of three
// significant digits at which the whole drawing fits a fossil record's cell; the cell is the
// part of the screen around it, its stem as far from the cell's left as in the brood.
struct FittedCell {
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 100;

  Single magnification = 0;
  std::string magnification_text;  // as written under the cell and as --magnification takes it
  int left = 0;                    // the cell's top left on the screen
  int top = 0;
};

// Throws RuntimeFailure for genes that the view cannot draw at any magnification.
FittedCell FitIntoCell(const GeneTable& genes, Integer individual);

}  // namespace twig
