#pragma once

#include "console/console.hpp"
#include "drawing/branch_end.hpp"
#include "drawing/branch_table.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// The brood grid: two rows of eight places, each kGridPitch pixels wide, the first stem
// kFirstStemX pixels from the screen's left edge.
inline constexpr int kPlacesInARow = 8;
inline constexpr int kGridPitch = 80;
inline constexpr int kFirstStemX = 50;

// The base of an individual's stem in the two-row grid of eight; odd numbers stand 15 pixels lower.
Point GridPlace(Integer individual);

// Draws individuals 1..n at their grid places over whatever is on the screen; writes no text.
void DrawBrood(Console& console, BranchTable& table, const GeneTable& genes, Integer n);

}  // namespace twig
