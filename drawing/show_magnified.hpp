#pragma once

#include "console/console.hpp"
#include "drawing/branch_end.hpp"
#include "drawing/branch_table.hpp"
#include "drawing/gene_table.hpp"
#include "drawing/pen.hpp"

namespace twig {

// The magnified view stands alone, its stem's base here whatever the individual's number.
inline constexpr Point kMagnifiedBase{320, 125};

// Asks for a magnification, draws the individual alone, scaled, and lists its genes 1 to 8.
void ShowMagnified(Console& console, BranchTable& table, const GeneTable& genes,
                   Integer individual);

// The picture of the magnified view alone: the stem and the tree, every length scaled by m. With
// a dry pen it draws nothing and only fails where the drawing would.
void DrawMagnified(const Pen& pen, BranchTable& table, const GeneTable& genes, Integer individual,
                   Single magnification);

}  // namespace twig
