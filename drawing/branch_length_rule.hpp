#pragma once

#include "drawing/gene_table.hpp"

namespace twig {

// BranchLength1 + BranchLength2 when LengthCombination is even, their product when it is odd.
Integer BranchLengthRule(const GeneTable& genes, Integer individual);

}  // namespace twig
