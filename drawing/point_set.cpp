/*
 * Finds repeated points by linear probing in a table of stamped slots, where a slot with an older
 * stamp counts as free.
 */
#include "drawing/point_set.hpp"

namespace twig {

namespace {

constexpr int kPointBits = 32;
constexpr int kSlotBits = 12;

}  // namespace

bool PointSet::Add(Point point) {
  // Going through uint16_t keeps a negative y from spilling its sign bits into the half that holds
  // x.
  const std::uint64_t packed = std::uint64_t{static_cast<std::uint16_t>(point.x.Value())} << 16 |
                               std::uint64_t{static_cast<std::uint16_t>(point.y.Value())};
  const std::uint64_t entry = stamp_ << kPointBits | packed;
  static_assert(std::size_t{1} << kSlotBits == kSlots);
  std::size_t slot = (packed * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits);
  while (slots_[slot] >> kPointBits == stamp_) {
    if (slots_[slot] == entry) {
      return false;
    }
    slot = (slot + 1) & (kSlots - 1);
  }
  slots_[slot] = entry;
  return true;
}

}  // namespace twig
