#pragma once

#include <vector>

#include "console/real_arithmetic.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// The largest magnification, found among all single-precision values by halving, at which the
// magnified view accepts individual 1 of every table and draws every line of it wholly on the
// screen below its top text row, where a film's caption stands; 0 when no positive one does.
Single LargestMagnificationOnScreen(const std::vector<GeneTable>& tables);

}  // namespace twig
