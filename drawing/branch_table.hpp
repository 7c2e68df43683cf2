#pragma once

#include "console/checked_table.hpp"

namespace twig {

// Working storage for one drawing: row 1 is reserved for the stem, row 2 holds the level-0
// branch and rows 2^w + 1 .. 2^(w+1) the branches of level w, up to level 10.
using BranchTable = CheckedTable<2048, 4>;

struct BranchColumn {
  static constexpr Integer X{1};
  static constexpr Integer Y{2};
  static constexpr Integer Length{3};
  static constexpr Integer Angle{4};
};

}  // namespace twig
