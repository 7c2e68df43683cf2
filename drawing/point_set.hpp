#pragma once

#include <cstdint>
#include <vector>

#include "drawing/branch_end.hpp"
#include "drawing/branch_table.hpp"

namespace twig {

// The points one tree has grown branches from. Starting the next tree stamps its entries with a
// new number instead of clearing the slots, so a whole brood shares one clearing.
class PointSet {
 public:
  PointSet() : slots_(kSlots) {}

  void StartAfresh() { ++stamp_; }
  // True the first time a point is added since the set was started afresh.
  bool Add(Point point);

 private:
  // A tree's branch ends fill at most half of them, so the open addressing stays short.
  static constexpr std::size_t kSlots = 2 * BranchTable::kRows;
  static_assert((kSlots & (kSlots - 1)) == 0, "a power of two, for the mask");

  std::vector<std::uint64_t> slots_;  // the stamp above the point's 32 bits; stamp 0 is empty
  std::uint64_t stamp_ = 1;
};

}  // namespace twig
