#if TWIGLINGS_HAS_WINDOW

#include "platform/sdl/sharp_axis.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace twig {
namespace {

struct AxisCase {
  int source;
  int target;
};

// The screen's axes at the window sizes that matter: exact whole scales, the common laptop and
// desktop sizes, one pixel off a whole scale, and a fraction just above one.
const AxisCase kAxes[] = {
    {640, 1280}, {200, 1000}, {640, 1024}, {200, 768}, {640, 1279},
    {200, 959},  {640, 1440}, {200, 1080}, {640, 641}, {200, 1199},
};

TEST(SdlSharpAxisTest, BlendsOnlyNeighboursAndOnlyOneWindowPixelAtEachEdge) {
  for (const AxisCase& c : kAxes) {
    const std::vector<AxisSample> samples = SharpAxis(c.source, c.target);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(c.target));
    std::vector<int> soft_at_edge(static_cast<std::size_t>(c.source), 0);
    for (std::size_t t = 0; t < samples.size(); ++t) {
      const AxisSample& s = samples[t];
      const bool blended = s.second_weight != 0;
      ASSERT_EQ(s.second, blended ? s.first + 1 : s.first) << c.target << " at " << t;
      ASSERT_LT(s.second_weight, AxisSample::kWholeWeight);
      if (t > 0) {
        ASSERT_GE(s.first, samples[t - 1].first) << "out of order at " << t;
      }
      soft_at_edge[static_cast<std::size_t>(s.first)] += blended ? 1 : 0;
    }
    for (int edge = 0; edge < c.source; ++edge) {
      EXPECT_LE(soft_at_edge[static_cast<std::size_t>(edge)], 1)
          << c.source << " -> " << c.target << ": edge after " << edge;
    }
    EXPECT_EQ(samples.front().first, 0);
    EXPECT_EQ(samples.back().second, c.source - 1);
  }
}

// No row or column is dropped or doubled: every screen pixel covers the same share of the window,
// to within the rounding of the two blends at its edges.
TEST(SdlSharpAxisTest, EveryScreenPixelCoversAnEqualShare) {
  for (const AxisCase& c : kAxes) {
    std::vector<int> coverage(static_cast<std::size_t>(c.source), 0);
    for (const AxisSample& s : SharpAxis(c.source, c.target)) {
      coverage[static_cast<std::size_t>(s.first)] += AxisSample::kWholeWeight - s.second_weight;
      coverage[static_cast<std::size_t>(s.second)] += s.second_weight;
    }
    const double share = static_cast<double>(c.target) / c.source * AxisSample::kWholeWeight;
    for (int pixel = 0; pixel < c.source; ++pixel) {
      EXPECT_NEAR(coverage[static_cast<std::size_t>(pixel)], share, 1.0)
          << c.source << " -> " << c.target << ": pixel " << pixel;
    }
  }
}

TEST(SdlSharpAxisTest, AWholeScaleRepeatsEachPixelExactly) {
  const std::vector<AxisSample> samples = SharpAxis(200, 1000);
  for (std::size_t t = 0; t < samples.size(); ++t) {
    ASSERT_EQ(samples[t], (AxisSample{static_cast<int>(t / 5), static_cast<int>(t / 5), 0}));
  }
}

TEST(SdlSharpAxisTest, AShortTargetTakesTheNearestPixel) {
  const std::vector<AxisSample> samples = SharpAxis(4, 2);
  EXPECT_EQ(samples, (std::vector<AxisSample>{{1, 1, 0}, {3, 3, 0}}));
}

}  // namespace
}  // namespace twig

#endif
