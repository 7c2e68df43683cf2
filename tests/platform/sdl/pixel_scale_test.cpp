#if TWIGLINGS_HAS_WINDOW

#include "platform/sdl/pixel_scale.hpp"

#include <gtest/gtest.h>

namespace twig {
namespace {

struct ScaleCase {
  int width;
  int height;
  PixelScale expected;
};

TEST(SdlPixelScaleTest, ChoosesTheShapeNearestTheDisplaysThenTheLargest) {
  const ScaleCase cases[] = {
      {1280, 1000, {2, 5}},  // the usual window
      {1920, 1040, {2, 5}},  // a full HD desktop less its panel
      {2560, 1440, {3, 7}},  // 7/3 is nearer 2.4 than 5/2
      {1280, 999, {2, 4}},   // as near as 1 × 2, and larger
      {1366, 728, {1, 2}},   // a small laptop: 1 × 2 is nearer than 1 × 3 or 2 × 3
      {640, 600, {1, 2}},   {640, 200, {1, 1}},
      {300, 100, {1, 1}},  // nothing fits: still one pixel a pixel
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(ChoosePixelScale(c.width, c.height), c.expected) << c.width << " x " << c.height;
  }
}

TEST(SdlPixelScaleTest, CentresTheScreenWithWholePixelMargins) {
  EXPECT_EQ(PlaceScreen(1600, 1200), (ScreenPlacement{160, 100, 1280, 1000}));
  EXPECT_EQ(PlaceScreen(1281, 1001), (ScreenPlacement{0, 0, 1280, 1000}));
  EXPECT_EQ(PlaceScreen(1920, 1080), (ScreenPlacement{320, 40, 1280, 1000}));
}

}  // namespace
}  // namespace twig

#endif
