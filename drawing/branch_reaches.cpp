/*
 * Two direct-mapped caches: a hash picks one slot, a mismatch there recomputes and overwrites it,
 * and a missed reach takes its turn from the second cache.
 */
#include "drawing/branch_reaches.hpp"

#include <cstdint>

namespace twig {

namespace {

std::size_t SlotOf(std::uint32_t key, std::size_t slots) {
  return static_cast<std::size_t>((key * 0x9E3779B1u) >> 16) & (slots - 1);
}

// Cut to 16 bits, so that a negative angle leaves the length's half of the key alone.
std::uint32_t Bits(Integer value) { return static_cast<std::uint16_t>(value.Value()); }

}  // namespace

BranchReach BranchReaches::Of(Integer length, Integer angle) {
  Known& slot = known_[SlotOf(Bits(length) << 16 | Bits(angle), kSlots)];
  if (!slot.known || slot.length != length || slot.angle != angle) {
    slot = {length, angle, ReachOf(length, KnownTurnOf(angle)), true};
  }
  return slot.reach;
}

// The reference shows this angle's turn only until another angle takes its slot.
const AngleTurn& KnownTurnOf(Integer angle) {
  struct KnownTurn {
    Integer angle;
    AngleTurn turn;
    bool known = false;
  };
  constexpr std::size_t kTurnSlots = 512;
  static thread_local std::array<KnownTurn, kTurnSlots> turns{};
  KnownTurn& slot = turns[SlotOf(Bits(angle), kTurnSlots)];
  if (!slot.known || slot.angle != angle) {
    slot = {angle, TurnOf(angle), true};
  }
  return slot.turn;
}

}  // namespace twig
