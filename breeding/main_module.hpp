#pragma once

#include "console/console.hpp"

namespace twig {

// The program from the title to the end of the last generation, straight through once.
void RunMainModule(Console& console);

}  // namespace twig
