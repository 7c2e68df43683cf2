/*
 * Keeps every reach and turn worked out so far in lists searched from the front; a miss works out
 * the value and appends it.
 */
#include "drawing/branch_reaches.hpp"

namespace twig {

BranchReach BranchReaches::Of(Integer length, Integer angle) {
  for (const Known& known : known_) {
    if (known.length == length && known.angle == angle) {
      return known.reach;
    }
  }
  return known_.emplace_back(Known{length, angle, ReachOf(length, TurnAt(angle))}).reach;
}

// The reference holds only until turns_ next grows, so Of uses it at once.
const AngleTurn& BranchReaches::TurnAt(Integer angle) {
  for (const KnownTurn& known : turns_) {
    if (known.angle == angle) {
      return known.turn;
    }
  }
  return turns_.emplace_back(KnownTurn{angle, TurnOf(angle)}).turn;
}

}  // namespace twig
