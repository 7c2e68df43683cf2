#pragma once

#include <vector>

#include "drawing/branch_end.hpp"

namespace twig {

// The reach of each length and angle that a brood's trees use, each worked out once: a brood's
// individuals differ from their parent by one gene, so its sixteen trees share most of them.
class BranchReaches {
 public:
  BranchReach Of(Integer length, Integer angle);

 private:
  struct Known {
    Integer length;
    Integer angle;
    BranchReach reach;
  };

  std::vector<Known> known_;  // two a tree at most, so a search along it is quick
};

}  // namespace twig
