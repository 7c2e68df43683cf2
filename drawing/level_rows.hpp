#pragma once

#include "console/integer.hpp"

namespace twig {

// The first BranchTable row of a tree's level w: 2^w + 1, rounded from real arithmetic as the
// growth loop states it. A tree has levels 1 to 10 at most, so those are worked out once, by that
// same arithmetic; any other level is worked out when asked, and fails where that arithmetic fails.
Integer FirstRowOfLevel(Integer level);

}  // namespace twig
