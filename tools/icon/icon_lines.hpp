#pragma once

#include <vector>

namespace twig {

// A line of the icon, its ends in the unit square (0, 0 top left) at the display's proportions.
struct IconLine {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

// The icon's biomorph, drawn by the program's own drawing code and centred in the unit square
// with a margin, each distinct line once.
std::vector<IconLine> IconLines();

}  // namespace twig
