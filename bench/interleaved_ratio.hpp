#pragma once

#include <functional>

namespace twig::bench {

// A ratio of two timings taken turn about in one process, so that the machine's drift, which on a
// shared machine is larger than most differences measured here, falls on both sides alike.
struct RatioSpread {
  double median;
  double low;  // the tenth and the ninetieth percentiles
  double high;
  double numerator_seconds;  // the median time of one call of each side
  double denominator_seconds;
};

// Times both sides in alternating batches (each side first in every other round) and gives the
// median and the spread of the rounds' ratios.
RatioSpread InterleavedRatio(const std::function<void()>& numerator,
                             const std::function<void()>& denominator);

// Keeps the process on the processor it runs on, where the system allows it.
void PinToThisProcessor();

}  // namespace twig::bench
