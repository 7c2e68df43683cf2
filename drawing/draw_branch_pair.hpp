#pragma once

#include "drawing/branch_end.hpp"
#include "drawing/branch_table.hpp"
#include "drawing/pen.hpp"

namespace twig {

// Draws a branch from start to end and then its mirror image about the vertical line x = centre.
// The caller hands over the branch's BranchEnd: the growth works it out anyway to place the
// children, and once per branch is enough.
void DrawBranchPair(const Pen& pen, Integer centre_x, Point start, Point end);

// The branch of a table row, which starts at the row's X and Y.
void DrawBranchPair(const Pen& pen, const BranchTable& table, Integer centre_x, Integer row,
                    Point end);

}  // namespace twig
