#pragma once

#include <vector>

#include "console/console.hpp"

namespace twig::bench {

// The same fixed list on every run: lines wholly on the screen, lines crossing its edges, lines
// wholly off it and lines anywhere in the 16-bit range, in equal numbers and interleaved.
std::vector<DrawnLine> RandomLines();

}  // namespace twig::bench
