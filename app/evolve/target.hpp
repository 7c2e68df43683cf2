#pragma once

#include <array>
#include <variant>

#include "formats/bitmap.hpp"
#include "session/automatic_chooser.hpp"

namespace twig {

// What an experiment selects for: genes, or a picture of the individual drawn alone.
using Target = std::variant<std::array<int, 8>, Bitmap>;

// A distance for one run, holding its own copy of the target; a picture target draws on a
// screen of the run's own, so each run needs its own.
DistanceToTarget DistanceTo(const Target& target);

}  // namespace twig
