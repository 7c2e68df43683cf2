#pragma once

#include <vector>

#include "drawing/branch_end.hpp"

namespace twig {

// The reach of each length and angle that a brood's trees use, each worked out once: a brood's
// individuals differ from their parent by one gene, so its sixteen trees share most of them, and
// the lengths at one angle share its sine and cosine.
class BranchReaches {
 public:
  BranchReach Of(Integer length, Integer angle);

 private:
  struct Known {
    Integer length;
    Integer angle;
    BranchReach reach;
  };

  struct KnownTurn {
    Integer angle;
    AngleTurn turn;
  };

  const AngleTurn& TurnAt(Integer angle);

  std::vector<Known> known_;  // two a tree at most, so a search along it is quick
  std::vector<KnownTurn> turns_;
};

}  // namespace twig
