/*
 * Times two callables in alternating batches and sums up the ratio found in each round. Each
 * side's batch size is settled first and then kept, so a quick side makes more calls per batch
 * than a slow one, and the times compared are those of one call. Pinning is a separate step for
 * the caller to take beforehand.
 */
#include "bench/interleaved_ratio.hpp"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace twig::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 41;
constexpr std::chrono::microseconds kShortestBatch{2000};

double SecondsOf(const std::function<void()>& side, int calls) {
  const Clock::time_point start = Clock::now();
  for (int call = 0; call < calls; ++call) {
    side();
  }
  return std::chrono::duration<double>(Clock::now() - start).count() / calls;
}

// Enough calls that a batch outlasts the clock's resolution and the cost of reading it.
int CallsPerBatch(const std::function<void()>& side) {
  // Doubling from one call, a side of 300 µs stops at 8 calls, as 4 make 1200 µs and 8 make 2400
  // µs.
  int calls = 1;
  while (SecondsOf(side, calls) * calls < std::chrono::duration<double>(kShortestBatch).count()) {
    calls *= 2;
  }
  return calls;
}

// Takes a copy because nth_element reorders it. The values must not be empty; with an odd count,
// such as 41, the middle one is exact.
double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

}  // namespace

RatioSpread InterleavedRatio(const std::function<void()>& numerator,
                             const std::function<void()>& denominator) {
  const int numerator_calls = CallsPerBatch(numerator);
  const int denominator_calls = CallsPerBatch(denominator);
  std::vector<double> ratios;
  std::vector<double> numerator_seconds;
  std::vector<double> denominator_seconds;
  for (int round = 0; round < kRounds; ++round) {
    double top = 0;
    double bottom = 0;
    if (round % 2 == 0) {
      top = SecondsOf(numerator, numerator_calls);
      bottom = SecondsOf(denominator, denominator_calls);
    } else {
      bottom = SecondsOf(denominator, denominator_calls);
      top = SecondsOf(numerator, numerator_calls);
    }
    ratios.push_back(top / bottom);
    numerator_seconds.push_back(top);
    denominator_seconds.push_back(bottom);
  }
  std::sort(ratios.begin(), ratios.end());
  // Of 41 sorted ratios a tenth is 4, so the spread runs from index 4 to index 36.
  const std::size_t tenth = ratios.size() / 10;
  return {Median(ratios), ratios[tenth], ratios[ratios.size() - 1 - tenth],
          Median(numerator_seconds), Median(denominator_seconds)};
}

void PinToThisProcessor() {
  const int processor = sched_getcpu();
  if (processor < 0) {
    return;
  }
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(processor, &set);
  sched_setaffinity(0, sizeof set, &set);
}

}  // namespace twig::bench
