#pragma once

#include "console/console.hpp"
#include "drawing/branch_end.hpp"
#include "drawing/branch_table.hpp"

namespace twig {

// Draws the branch of a table row and then its mirror image about the vertical line x = centre.
// The caller hands over the row's BranchEnd: the growth loop works it out anyway to place the
// children, and once per branch is enough.
// A pair whose two lines the same tree has drawn already is repeated rather than drawn again: every
// line is lit, so drawing it twice sets no pixel the first time did not.
enum class PairPixels : bool { Set, AlreadySet };

void DrawBranchPair(Console& console, const BranchTable& table, Integer centre_x, Integer row,
                    Point end, PairPixels pixels = PairPixels::Set);

}  // namespace twig
