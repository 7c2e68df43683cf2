#pragma once

#include <array>

#include "drawing/gene_table.hpp"

namespace twig::bench {

// Genes 1 to 9 of every individual of a brood.
using GeneSet = std::array<int, 9>;

// A brood of 16 identical individuals.
GeneTable BroodOf(const GeneSet& genes);

}  // namespace twig::bench
