#pragma once

#include "console/real_arithmetic.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// Whether every length and coordinate of the magnified view of an individual stays within the
// 16-bit range at magnification m. Each level of the tree moves a point by at most the scaled
// branch length along each axis, so the tree stays within (Iterations + 1) such lengths of the
// stem's top; the mirror image about x = 320 must fit as well. Genes that overflow by themselves
// (a branch length rule outside the range) are not the magnification's fault and pass here, to
// fail in the drawing where they always would.
bool MagnificationFits(const GeneTable& genes, Integer individual, Single magnification);

}  // namespace twig
