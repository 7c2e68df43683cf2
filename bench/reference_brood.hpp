#pragma once

#include "console/console.hpp"
#include "drawing/branch_table.hpp"
#include "drawing/gene_table.hpp"

namespace twig::bench {

// The brood as it was drawn before trees grew over distinct points: every row of every tree
// placed in the table, a hash of drawn pairs zeroed per tree, each pair either drawn or, when
// repeated, only break-checked, and the level's first row through powl. Kept as the reference the
// brood's speed is measured against.
void DrawReferenceBrood(Console& console, BranchTable& table, const GeneTable& genes, Integer n);

}  // namespace twig::bench
