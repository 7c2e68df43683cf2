#pragma once

#include <string_view>

#include "breeding/parent_choice_listener.hpp"
#include "console/console.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// The question of every generation; tools that replay a session find the moment of a choice by it.
inline constexpr std::string_view kChooseParentPrompt =
    "Please enter the number of the biomorph you want ";

// Asks for the next parent by number on text row 1 until the answer lies in 0..n. A choice copies
// that row's genes 1..8 into all 16 rows; 0 (an empty answer too) writes the end-of-run marker, 0
// in gene 1 of row 1.
void ChooseParent(Console& console, GeneTable& genes, Integer n,
                  ParentChoiceListener* listener = nullptr);

}  // namespace twig
