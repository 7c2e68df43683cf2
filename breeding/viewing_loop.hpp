#pragma once

#include <string>
#include <string_view>

#include "breeding/parent_choice_listener.hpp"
#include "console/console.hpp"
#include "drawing/branch_table.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// The question after every brood, before its parent is chosen.
inline constexpr std::string_view kAloneQuestion = "Do you want to see any of these alone ";

// The question that picks the individual to see alone.
inline constexpr std::string_view kWhichOnePrompt = "Which one do you want ";

// Between drawing a brood and choosing its parent: as long as the user says yes, one individual
// alone, magnified, then the brood again.
void RunViewingLoop(Console& console, BranchTable& table, const GeneTable& genes, Integer n,
                    std::string& answer, ParentChoiceListener* listener = nullptr);

}  // namespace twig
