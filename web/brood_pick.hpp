#pragma once

#include <optional>

#include "console/screen.hpp"

namespace twig {

// Whether the program is reading the number of an individual ("Which one do you want", "Please
// enter the number of the biomorph you want") with nothing typed on the line yet: only then may a
// tap choose an individual.
bool IsPickingIndividual(const Screen& screen);

// The individual whose place in the brood grid holds the screen pixel (x, y), if any: a column
// 80 pixels wide centred on its stem, in the upper grid row above y = 100 or the lower below.
std::optional<int> IndividualAt(int x, int y);

}  // namespace twig
