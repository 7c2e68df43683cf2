#pragma once

#include <vector>

#include "console/real_arithmetic.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// The largest magnification that the magnified view accepts for individual 1 of every table,
// found among all single-precision values by halving; 0 when no positive one fits them all.
Single LargestMagnification(const std::vector<GeneTable>& tables);

}  // namespace twig
