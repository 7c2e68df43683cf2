#pragma once

#include <optional>

#include "console/integer.hpp"
#include "console/real_arithmetic.hpp"
#include "drawing/branch_table.hpp"

namespace twig {

struct Point {
  Integer x;
  Integer y;

  friend bool operator==(const Point&, const Point&) = default;
};

// How far a branch reaches along each axis before its end is rounded. It depends on the length and
// the angle alone, and a tree has one length and two angles, so a tree works it out once per angle
// instead of once per branch, and with it the reach already rounded where that is exact.
struct BranchReach {
  Real across;  // subtracted from x
  Real down;    // added to y
  // The rounded reach, where the fraction of the reach keeps clear of one half: then the end of a
  // branch from any integer start is that start moved by the rounded reach, no rounding left.
  std::optional<Integer> whole_across;
  std::optional<Integer> whole_down;
};

// The sine and cosine of an angle in table units, divided by 6.28319 and taken as radians, so 0
// points straight down the screen. Every length at the angle shares them.
struct AngleTurn {
  Real sine;
  Real cosine;
};
AngleTurn TurnOf(Integer angle);

BranchReach ReachOf(Integer length, const AngleTurn& turn);
BranchReach ReachOf(Integer length, Integer angle);

// Where a branch ends. Each coordinate is rounded once.
Point BranchEnd(Integer x, Integer y, const BranchReach& reach);
Point BranchEnd(Integer x, Integer y, Integer length, Integer angle);

// The end point of a branch row of the table.
Point BranchEnd(const BranchTable& table, Integer row);

}  // namespace twig
