/*
 * Draws repeatable fractions from a 24-bit state and reseeds part of that state from the clock.
 */
#include "console/random_generator.hpp"

#include <bit>

namespace twig {

Single SecondsSinceMidnight(const TimeOfDay& time) {
  const Real hundredths =
      ((static_cast<Real>(time.hours) * 60 + time.minutes) * 60 + time.seconds) * 100 +
      time.hundredths;
  return static_cast<Single>(hundredths / 100);
}

Single RandomGenerator::Rnd() {
  constexpr std::uint32_t kMultiplier = 0xFD43FD;
  constexpr std::uint32_t kIncrement = 0xC39EC3;
  state_ = static_cast<std::uint32_t>(
      (static_cast<std::uint64_t>(state_) * kMultiplier + kIncrement) & kStateMask);
  // A 24-bit state fits a single exactly, so the quotient stays below 1; the start state first
  // yields 11837123 / 2^24, about 0.7055.
  return static_cast<Single>(state_) / 16777216.0f;
}

void RandomGenerator::RandomizeFromClock(Single seconds_since_midnight) {
  const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(seconds_since_midnight));
  const auto fold = static_cast<std::uint32_t>(((bits >> 48) ^ (bits >> 32)) & 0xFFFF);
  // The old low byte survives, so equal clock readings can still give different sequences.
  state_ = (fold << 8) | (state_ & 0xFF);
}

}  // namespace twig
