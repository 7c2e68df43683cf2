/*
 * A hash set with linear probing that tells a tree's new branch pairs from repeats.
 */
#include "drawing/drawn_pairs.hpp"

namespace twig {

bool DrawnPairs::Add(Point start, Angle angle) {
  // Adding 1 keeps point (0, 0) with the first angle from giving 0, the empty mark.
  const std::uint64_t key = (std::uint64_t{static_cast<std::uint16_t>(start.x.Value())} << 17 |
                             std::uint64_t{static_cast<std::uint16_t>(start.y.Value())} << 1 |
                             static_cast<std::uint64_t>(angle)) +
                            1;
  std::size_t slot = (key * 0x9E3779B97F4A7C15u) >> 52 & (kSlots - 1);
  while (keys_[slot] != 0) {
    if (keys_[slot] == key) {
      return false;
    }
    slot = (slot + 1) & (kSlots - 1);
  }
  keys_[slot] = key;
  return true;
}

}  // namespace twig
