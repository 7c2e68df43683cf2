#pragma once

#include "drawing/gene_table.hpp"

namespace twig {

// Copies genes 1..8 of row 1 into rows 2..OffspringCount, the brood size read anew for each gene.
void FillBrood(GeneTable& genes);

}  // namespace twig
