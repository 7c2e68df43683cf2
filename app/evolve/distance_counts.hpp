#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace twig {

// How many runs of a strategy stood at each distance in one generation: what the plot's median
// and band need, without a distance per run. Distances below 512 are counted exactly, larger
// ones to within 1 part in 512, so that the counts stay a few thousand at most (a picture target's
// 128,000 pixels) however many runs there are; on the plot's 160 pixels the difference never
// shows.
class DistanceCounts {
 public:
  void Add(std::int32_t distance);
  // The distance at `fraction` of the runs in order, the nearest rank below, as a sorted list of
  // every run's distance would give it (to the precision above). At least one run must be added.
  std::int32_t Percentile(double fraction) const;
  int Runs() const { return runs_; }

 private:
  std::vector<std::pair<std::int32_t, int>> counts_;  // runs by distance, the distances ascending
  int runs_ = 0;
};

}  // namespace twig
