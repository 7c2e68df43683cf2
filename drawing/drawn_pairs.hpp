#pragma once

#include <array>
#include <cstdint>

#include "drawing/branch_end.hpp"
#include "drawing/branch_table.hpp"

namespace twig {

// The branch pairs one tree has drawn, by start point and by which of its two angles they take.
// A tree's branches share one length and two angles, so children of parents that end at the same
// point are the same lines: in a deep tree most pairs repeat one drawn before.
class DrawnPairs {
 public:
  enum class Angle : std::uint8_t { First, Second };

  // True the first time a pair is seen, false for every repeat.
  bool Add(Point start, Angle angle);

 private:
  // Twice the rows of the table, so that the open addressing below never fills up.
  static constexpr std::size_t kSlots = 2 * BranchTable::kRows;
  static_assert((kSlots & (kSlots - 1)) == 0, "a power of two, for the mask");

  std::array<std::uint64_t, kSlots> keys_{};  // 0 marks an empty slot
};

}  // namespace twig
