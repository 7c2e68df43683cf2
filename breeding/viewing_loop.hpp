#pragma once

#include <string>

#include "console/console.hpp"
#include "drawing/branch_table.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// Between drawing a brood and choosing its parent: as long as the user says yes, one individual
// alone, magnified, then the brood again.
void RunViewingLoop(Console& console, BranchTable& table, const GeneTable& genes, Integer n,
                    std::string& answer);

}  // namespace twig
