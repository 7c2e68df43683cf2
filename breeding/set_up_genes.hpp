#pragma once

#include <string>

#include "console/console.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// After the first question: the graphics screen, the starting genes in row 1 (typed when the answer
// begins with Y, else the defaults or a random selection), and the notice on how to end the run.
void SetUpGenes(Console& console, GeneTable& genes, std::string& answer);

// The typed path: "Gene  n  Value ? " for genes 1 to 8. A typed brood size outside 1..16 or more
// than 10 iterations would address a table outside its bounds, so such a value is asked again.
void EnterGenes(Console& console, GeneTable& genes);

// The offer of the defaults, and the random selection when the answer begins with R.
void DefaultOrRandomGenes(Console& console, GeneTable& genes, std::string& answer);

}  // namespace twig
