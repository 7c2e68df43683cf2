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

struct PlacementCase {
  int width;
  int height;
  Scaling scaling;
  PixelArea expected;
};

TEST(SdlPixelScaleTest, PlacesTheLargestFourByThreePictureOrAWholeScaleCentred) {
  const PlacementCase cases[] = {
      {1280, 1000, Scaling::Sharp, {0, 0, 1280, 1000}},    // 2 × 5 stays pixel-exact
      {1600, 1200, Scaling::Sharp, {0, 0, 1600, 1200}},    // 4 : 3 exactly, 2.5 × 6
      {1366, 768, Scaling::Sharp, {171, 0, 1024, 768}},    // full height on a small laptop
      {1024, 768, Scaling::Sharp, {0, 0, 1024, 768}},      //
      {1279, 1000, Scaling::Sharp, {0, 20, 1279, 959}},    // one pixel too narrow for 2 × 5
      {1920, 1080, Scaling::Sharp, {240, 0, 1440, 1080}},  // 2 × 5 fits but is far smaller
      {1920, 1440, Scaling::Sharp, {0, 20, 1920, 1400}},   // 3 × 7
      {700, 300, Scaling::Sharp, {30, -90, 640, 480}},     // under the minimum: cropped, not flat
      {1600, 1200, Scaling::Integer, {160, 100, 1280, 1000}},
      {1366, 768, Scaling::Integer, {363, 184, 640, 400}},  // whole pixels only, as asked
      {1281, 1001, Scaling::Integer, {0, 0, 1280, 1000}},
  };
  for (const PlacementCase& c : cases) {
    EXPECT_EQ(PlacePicture(c.width, c.height, c.scaling), c.expected)
        << c.width << " x " << c.height << (c.scaling == Scaling::Sharp ? " sharp" : " integer");
  }
}

}  // namespace
}  // namespace twig

#endif
