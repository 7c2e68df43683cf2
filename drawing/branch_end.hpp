#pragma once

#include "console/integer.hpp"
#include "drawing/branch_table.hpp"

namespace twig {

struct Point {
  Integer x;
  Integer y;

  friend bool operator==(const Point&, const Point&) = default;
};

// Where a branch ends: the angle in table units divided by 6.28319 and taken as radians, so 0
// points straight down the screen. Each coordinate is rounded once.
Point BranchEnd(Integer x, Integer y, Integer length, Integer angle);

// The end point of a branch row of the table.
Point BranchEnd(const BranchTable& table, Integer row);

}  // namespace twig
