#pragma once

namespace twig {

// A line of a tree, from its stem's top.
struct RelativeLine {
  int x1;
  int y1;
  int x2;
  int y2;
};

}  // namespace twig
