#pragma once

#include <cstdint>

namespace twig {

// Numbers that depend on an experiment's seed and a run's index only, never on which thread runs
// the run or which part of a split experiment holds it. Each stream (the clock, the chooser) has a
// sequence of its own, so that drawing from one never shifts the other.
class RunGenerator {
 public:
  enum class Stream : std::uint8_t { Clock = 1, Chooser = 2 };

  RunGenerator(std::uint64_t seed, std::uint64_t run, Stream stream)
      : state_(Mixed(Mixed(seed) ^ (run * kStep)) ^ static_cast<std::uint64_t>(stream)) {}

  // SplitMix64: small, fast and the same on every machine and library, which a standard
  // distribution is not.
  std::uint64_t Next() {
    state_ += kStep;
    return Mixed(state_);
  }
  // 0 .. bound - 1, for a bound from 1; the bias of the remainder is below 2^-40.
  int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }

 private:
  static constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15ULL;

  static constexpr std::uint64_t Mixed(std::uint64_t z) {
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
  }

  std::uint64_t state_;
};

}  // namespace twig
