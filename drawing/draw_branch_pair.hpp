#pragma once

#include "console/console.hpp"
#include "drawing/branch_table.hpp"

namespace twig {

// Draws the branch of a table row and then its mirror image about the vertical line x = centre.
void DrawBranchPair(Console& console, const BranchTable& table, Integer centre_x, Integer row);

}  // namespace twig
