#pragma once

#include "console/real_arithmetic.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// Whether the magnified view of an individual at magnification m can be drawn without "Overflow":
// a dry run of the drawing itself, with the same rounding, order and checked arithmetic, drawing
// nothing. So a magnification is refused exactly when some length, coordinate or table value of
// the view would leave the 16-bit range, the stem's real end point included. Other failures are
// not the magnification's to refuse and are left to the drawing.
bool MagnificationFits(const GeneTable& genes, Integer individual, Single magnification);

}  // namespace twig
