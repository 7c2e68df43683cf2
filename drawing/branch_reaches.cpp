#include "drawing/branch_reaches.hpp"

namespace twig {

BranchReach BranchReaches::Of(Integer length, Integer angle) {
  for (const Known& known : known_) {
    if (known.length == length && known.angle == angle) {
      return known.reach;
    }
  }
  return known_.emplace_back(Known{length, angle, ReachOf(length, angle)}).reach;
}

}  // namespace twig
