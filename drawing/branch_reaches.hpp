#pragma once

#include <array>
#include <cstddef>

#include "drawing/branch_end.hpp"

namespace twig {

// The reach of each length and angle that the trees use, each worked out once while it is in use:
// a brood's individuals differ from their parent by one gene, so its sixteen trees and the broods
// after them share most of them, and the lengths at one angle share its sine and cosine, which are
// kept for the whole run. Both are kept in a table of slots chosen by the numbers, so a new one
// takes the place of whichever held its slot.
class BranchReaches {
 public:
  BranchReach Of(Integer length, Integer angle);

 private:
  struct Known {
    Integer length;
    Integer angle;
    BranchReach reach;
    bool known = false;
  };

  static constexpr std::size_t kSlots = 256;
  std::array<Known, kSlots> known_{};
};

// The sine and cosine of an angle, worked out once for the run.
const AngleTurn& KnownTurnOf(Integer angle);

}  // namespace twig
