/*
 * Fits a remembered window into a room in two steps: first its sides, then its place. The order
 * matters, since the place is worked out from the fitted sides.
 */
#include "platform/sdl/window_placement.hpp"

#include <algorithm>

namespace twig {

namespace {

int SideInRoom(int side, int room, int minimum) {
  // The minimum gives way to a smaller room, as std::clamp needs its low bound no higher than its
  // high one: minimum 640 in a room of 500 gives 500.
  return std::clamp(side, std::min(minimum, room), room);
}

// The start of a span of `side` moved the least to lie within [start, start + room).
int StartInRoom(int place, int side, int start, int room) {
  // Needs side <= room, which SideInRoom ensures. Place 1800, side 640 in 0 to 1920 gives 1280.
  return std::clamp(place, start, start + room - side);
}

}  // namespace

WindowGeometry BroughtOnto(const WindowGeometry& remembered, const PixelArea& room,
                           int minimum_width, int minimum_height, bool on_the_display) {
  WindowGeometry fitted = remembered;
  fitted.width = SideInRoom(remembered.width, room.width, minimum_width);
  fitted.height = SideInRoom(remembered.height, room.height, minimum_height);
  if (!on_the_display) {
    fitted.x = room.x + (room.width - fitted.width) / 2;
    fitted.y = room.y + (room.height - fitted.height) / 2;
    return fitted;
  }
  fitted.x = StartInRoom(remembered.x, fitted.width, room.x, room.width);
  fitted.y = StartInRoom(remembered.y, fitted.height, room.y, room.height);
  return fitted;
}

}  // namespace twig
