#pragma once

#include <vector>

#include "drawing/branch_end.hpp"
#include "drawing/branch_reaches.hpp"
#include "drawing/known_shape.hpp"
#include "drawing/point_set.hpp"
#include "drawing/shape_cache.hpp"

namespace twig {

// What the growth of a tree keeps between its levels, set up once for all the trees drawn with it
// so that no tree pays for clearing or allocating it.
struct GrowthWorkspace {
  BranchReaches reaches;
  PointSet grown;            // every point the tree has grown branches from so far
  std::vector<Point> level;  // the points the level grows from, in the order first reached
  std::vector<Point> next;
  std::vector<Point> row_ends;      // the end of each row, by row, for the plain walk
  std::vector<RelativeLine> lines;  // the lines of the tree being drawn, for its shape to keep
  ShapeCache shapes;
};

// The workspace of the thread's broods, kept from one brood to the next with the shapes drawn.
GrowthWorkspace& BroodWorkspace();

}  // namespace twig
