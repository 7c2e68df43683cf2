#pragma once

#include <string>

#include "console/console.hpp"

namespace twig {

// The framed banner on the start-up text screen, rows 1 to 21.
void ShowTitle(Console& console);

// Row 23, column 3: whether the user wants to type the starting genes.
void AskFirstQuestion(Console& console, std::string& answer);

}  // namespace twig
