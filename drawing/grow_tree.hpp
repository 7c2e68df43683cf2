#pragma once

#include "drawing/branch_end.hpp"
#include "drawing/branch_table.hpp"
#include "drawing/gene_table.hpp"
#include "drawing/growth_workspace.hpp"
#include "drawing/pen.hpp"

namespace twig {

// Lays out and draws the mirrored tree of one individual above its stem: the level-0 branch in
// row 2 starting at the stem's top, then level by level up to Iterations, each child starting
// where its parent ends, first children at FirstAngle and second children at
// SecondAngle - FirstAngle. Every branch has the given length. The brood and the magnified view
// share it; a workspace serves one drawing's trees in turn.
void GrowTree(const Pen& pen, BranchTable& table, GrowthWorkspace& workspace,
              const GeneTable& genes, Integer individual, Point stem_top, Integer length);

}  // namespace twig
