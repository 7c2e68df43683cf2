/*
 * Keeps a sorted histogram of distances, rounding large ones so that neighbours share an entry,
 * and reads percentiles off it by adding up the counts.
 */
#include "app/evolve/distance_counts.hpp"

#include <algorithm>
#include <bit>

namespace twig {

namespace {

constexpr int kExactBits = 9;  // distances below 2^9 are counted as they are

// The middle of the distances that share the distance's top kExactBits bits.
std::int32_t Rounded(std::int32_t distance) {
  // For 1500, 11 bits wide, cleared is 2: the distances 1500 to 1503 all become 1500 + 2 = 1502.
  // For 511, 9 bits wide, it is 0 and the value stays.
  const int cleared =
      static_cast<int>(std::bit_width(static_cast<std::uint32_t>(distance))) - kExactBits;
  if (cleared <= 0) {
    return distance;
  }
  return ((distance >> cleared) << cleared) + (1 << (cleared - 1));
}

}  // namespace

void DistanceCounts::Add(std::int32_t distance) {
  const std::int32_t rounded = Rounded(distance);
  const auto at =
      std::lower_bound(counts_.begin(), counts_.end(), rounded,
                       [](const auto& count, std::int32_t value) { return count.first < value; });
  // lower_bound gives the matching entry or the place to insert, which keeps the distances
  // ascending as Percentile needs.
  if (at != counts_.end() && at->first == rounded) {
    ++at->second;
  } else {
    counts_.insert(at, {rounded, 1});
  }
  ++runs_;
}

std::int32_t DistanceCounts::Percentile(double fraction) const {
  // Ranks count from 0 and the cast rounds down: with 10 runs, 0.5 gives 4.5 and so rank 4, the
  // fifth smallest.
  const auto rank = static_cast<int>(fraction * static_cast<double>(runs_ - 1));
  int below = 0;
  for (const auto& [distance, runs] : counts_) {
    below += runs;
    if (rank < below) {
      return distance;
    }
  }
  return counts_.back().first;
}

}  // namespace twig
