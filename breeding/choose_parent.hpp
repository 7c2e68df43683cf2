#pragma once

#include "breeding/parent_choice_listener.hpp"
#include "console/console.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// Asks for the next parent by number on text row 1 until the answer lies in 0..n. A choice copies
// that row's genes 1..8 into all 16 rows; 0 (an empty answer too) writes the end-of-run marker, 0
// in gene 1 of row 1.
void ChooseParent(Console& console, GeneTable& genes, Integer n,
                  ParentChoiceListener* listener = nullptr);

}  // namespace twig
