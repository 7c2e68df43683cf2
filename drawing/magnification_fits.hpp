#pragma once

#include "console/real_arithmetic.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// Whether every length and coordinate of the magnified view of an individual stays within the
// 16-bit range at magnification m. All branches of a tree share one scaled length and two angles,
// so each level moves a point by one of two steps; the bound follows every mix of them, and the
// mirror image about x = 320 must fit as well. It is exact up to the rounding of each step, at most
// one pixel a level. Genes that overflow by themselves (a branch length rule or an angle difference
// outside the range) are not the magnification's fault and pass here, to fail in the drawing where
// they always would.
bool MagnificationFits(const GeneTable& genes, Integer individual, Single magnification);

}  // namespace twig
