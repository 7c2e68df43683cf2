#pragma once

#include <memory>
#include <vector>

#include "drawing/branch_end.hpp"
#include "drawing/branch_reaches.hpp"
#include "drawing/point_set.hpp"
#include "drawing/tree_stamps.hpp"

namespace twig {

// What the growth of a tree keeps between its levels, set up once for all the trees of a brood so
// that no tree pays for clearing or allocating it.
struct GrowthWorkspace {
  BranchReaches reaches;
  PointSet grown;            // every point the tree has grown branches from so far
  std::vector<Point> level;  // the points the level grows from, in the order first reached
  std::vector<Point> next;
  std::vector<Point> row_ends;  // the end of each row, by row, for the plain walk
  TreeStamps stamps;
  std::unique_ptr<Screen> recording;  // the recorded tree's lines alone, made when first needed
};

}  // namespace twig
