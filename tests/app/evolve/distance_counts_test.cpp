#include "app/evolve/distance_counts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace twig {
namespace {

struct Spread {
  const char* name;
  std::int32_t largest;  // distances drawn from 0 to this
  double tolerance;      // of the percentile, a fraction of the exact one
};

class DistanceCountsTest : public ::testing::TestWithParam<Spread> {};

// Against the sorted list of every distance, which the counts stand in for.
TEST_P(DistanceCountsTest, PercentilesAreThoseOfTheSortedDistances) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int32_t> draw(0, GetParam().largest);
  for (const int runs : {1, 2, 9, 1000}) {
    DistanceCounts counts;
    std::vector<std::int32_t> sorted;
    for (int run = 0; run < runs; ++run) {
      sorted.push_back(draw(random));
      counts.Add(sorted.back());
    }
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(counts.Runs(), runs);
    for (const double fraction : {0.0, 0.1, 0.5, 0.9, 1.0}) {
      const auto exact = sorted[static_cast<std::size_t>(fraction * (runs - 1))];
      EXPECT_NEAR(counts.Percentile(fraction), exact, exact * GetParam().tolerance)
          << runs << " runs, " << fraction;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanceCountsTest,
                         ::testing::Values(Spread{"GeneStepsExactly", 511, 0},
                                           Spread{"PixelsToAPartIn512", 128000, 1.0 / 512}),
                         [](const ::testing::TestParamInfo<Spread>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace twig
