#pragma once

#include <string>

#include "breeding/parent_choice_listener.hpp"
#include "console/console.hpp"
#include "drawing/branch_table.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// The starting biomorph alone, then generation after generation (mutate, draw, view, choose)
// until the user ends the run.
void RunGenerations(Console& console, GeneTable& genes, BranchTable& table, std::string& answer,
                    ParentChoiceListener* listener = nullptr);

}  // namespace twig
