#pragma once

#include <cstdint>

#include "console/real_arithmetic.hpp"
#include "console/time_of_day.hpp"

namespace twig {

// (((h × 60 + m) × 60 + s) × 100 + c) / 100, rounded to the nearest single.
Single SecondsSinceMidnight(const TimeOfDay& time);

// The run's one 24-bit linear congruential generator, reproduced bit for bit.
class RandomGenerator {
 public:
  static constexpr std::uint32_t kStartState = 327680;  // 050000 hexadecimal

  // Steps the state and returns it as a multiple of 2^-24 in [0, 1).
  Single Rnd();

  // Replaces bits 8..23 of the state with a fold of the clock reading's double bits.
  void RandomizeFromClock(Single seconds_since_midnight);

  std::uint32_t State() const { return state_; }
  void SetState(std::uint32_t state) { state_ = state & kStateMask; }

 private:
  static constexpr std::uint32_t kStateMask = 0xFFFFFF;
  std::uint32_t state_ = kStartState;
};

}  // namespace twig
