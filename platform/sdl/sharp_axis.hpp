#pragma once

#include <vector>

namespace twig {

// What one window pixel shows along one axis: a screen pixel, or a blend of it with the next.
struct AxisSample {
  static constexpr int kWholeWeight = 256;
  int first = 0;
  int second = 0;         // first itself, or first + 1
  int second_weight = 0;  // of kWholeWeight; 0 where the window pixel shows first alone

  friend bool operator==(const AxisSample&, const AxisSample&) = default;
};

// The window pixels of a target_length-long axis showing a source_length-long one sharply: each
// screen pixel repeated the largest whole number of times that fits, and that stretched to the
// target by coverage, so that only a window pixel crossing the edge of two screen pixels blends
// them, by how much of it each covers. A target shorter than the source takes the nearest pixel.
std::vector<AxisSample> SharpAxis(int source_length, int target_length);

}  // namespace twig
