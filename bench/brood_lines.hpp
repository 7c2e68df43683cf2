#pragma once

#include <vector>

#include "console/console.hpp"
#include "drawing/gene_table.hpp"

namespace twig::bench {

// The lines a brood of 16 draws, each once, in the order first handed over: the lines whose pixels
// are actually written, where the brood hands over every repeat too.
std::vector<DrawnLine> DistinctBroodLines(const GeneTable& genes);

// The screen a brood of 16 leaves.
Screen DrawnBrood(const GeneTable& genes);

}  // namespace twig::bench
