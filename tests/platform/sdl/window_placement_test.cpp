#if TWIGLINGS_HAS_WINDOW

#include "platform/sdl/window_placement.hpp"

#include <gtest/gtest.h>

namespace twig {
namespace {

// A remembered window on a room of 1366 x 728 at (0, 40), below a panel, with a minimum of 640 x
// 480.
TEST(WindowPlacementTest, BringsARememberedWindowOntoTheRoomItHasNow) {
  struct Case {
    const char* name;
    WindowGeometry remembered;
    bool on_the_display;
    WindowGeometry fitted;
  };
  const PixelArea room{0, 40, 1366, 728};
  const Case cases[] = {
      {"fits", {100, 100, 800, 600, false}, true, {100, 100, 800, 600, false}},
      {"larger", {0, 0, 1280, 1000, true}, true, {0, 40, 1280, 728, true}},
      {"over the right edge", {1000, 100, 800, 600, false}, true, {566, 100, 800, 600, false}},
      {"under the panel", {100, 0, 800, 600, false}, true, {100, 40, 800, 600, false}},
      {"smaller than the minimum", {100, 100, 300, 200, false}, true, {100, 100, 640, 480, false}},
      {"off every display", {5000, 5000, 800, 600, false}, false, {283, 104, 800, 600, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BroughtOnto(c.remembered, room, 640, 480, c.on_the_display), c.fitted) << c.name;
  }
  // A room smaller than the minimum gets the whole room.
  EXPECT_EQ(BroughtOnto({0, 0, 800, 600, false}, {0, 0, 600, 400}, 640, 480, true),
            (WindowGeometry{0, 0, 600, 400, false}));
}

}  // namespace
}  // namespace twig

#endif
