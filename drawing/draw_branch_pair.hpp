#pragma once

#include "drawing/branch_end.hpp"
#include "drawing/pen.hpp"

namespace twig {

// Draws a branch from start to end and then its mirror image about the vertical line x = centre.
// The caller hands over the branch's BranchEnd: the growth works it out anyway to place the
// children, and once per branch is enough.
void DrawBranchPair(const Pen& pen, Integer centre_x, Point start, Point end);

}  // namespace twig
