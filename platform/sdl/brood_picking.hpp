#pragma once

#include <optional>

#include "console/screen.hpp"
#include "platform/sdl/pixel_scale.hpp"

namespace twig {

// Whether the program is reading the number of an individual of the brood on the screen ("Which
// one do you want", or the choice of the parent) and nothing is typed on the line yet.
bool AwaitsIndividual(const Screen& screen);

// The individual whose place in the brood grid holds this screen pixel, if anything is drawn
// there. The upper grid row has the screen's upper half below the prompt row, the lower its lower
// half; each column is 80 pixels wide.
std::optional<int> IndividualAt(const Screen& screen, PixelPoint pixel);

}  // namespace twig
