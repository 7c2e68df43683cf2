#pragma once

#include "breeding/parent_choice_listener.hpp"
#include "console/console.hpp"

namespace twig {

// The program from the title to the end of the last generation, straight through once.
// The listener, if any, hears of every choice of a parent.
void RunMainModule(Console& console, ParentChoiceListener* listener = nullptr);

}  // namespace twig
