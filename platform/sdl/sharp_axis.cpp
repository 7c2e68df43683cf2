#include "platform/sdl/sharp_axis.hpp"

#include <algorithm>

namespace twig {

namespace {

// Window pixel t covers [t × widened, (t + 1) × widened) of the widened axis, counted in
// 1 / target_length of a widened pixel, so that every edge is an exact integer.
AxisSample Covering(long t, long target, long widened, long repeat) {
  const long start = t * widened;
  const long end = start + widened;
  if (widened > target) {
    const int nearest = static_cast<int>((start + end) / 2 / target / repeat);
    return {nearest, nearest, 0};
  }
  const long first_widened = start / target;
  const int first = static_cast<int>(first_widened / repeat);
  const long edge = (first_widened + 1) * target;
  const int second = static_cast<int>((first_widened + 1) / repeat);
  if (end <= edge || second == first) {
    return {first, first, 0};
  }
  const int weight =
      static_cast<int>(((end - edge) * AxisSample::kWholeWeight + widened / 2) / widened);
  if (weight == 0) {
    return {first, first, 0};
  }
  if (weight == AxisSample::kWholeWeight) {
    return {second, second, 0};
  }
  return {first, second, weight};
}

}  // namespace

std::vector<AxisSample> SharpAxis(int source_length, int target_length) {
  const long repeat = std::max(1, target_length / source_length);
  const long widened = static_cast<long>(source_length) * repeat;
  std::vector<AxisSample> samples(static_cast<std::size_t>(target_length));
  for (long t = 0; t < target_length; ++t) {
    samples[static_cast<std::size_t>(t)] = Covering(t, target_length, widened, repeat);
  }
  return samples;
}

}  // namespace twig
