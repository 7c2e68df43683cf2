#pragma once

#include "platform/sdl/pixel_scale.hpp"
#include "platform/sdl/window_geometry.hpp"

namespace twig {

// A remembered window brought onto the room a display has now (its usable area, the frame's
// place included): no larger than the room, no smaller than the window's minimum where the room
// allows, and moved the least so that all of it is inside. A remembered place off every display
// comes to the room's centre.
WindowGeometry BroughtOnto(const WindowGeometry& remembered, const PixelArea& room,
                           int minimum_width, int minimum_height, bool on_the_display);

}  // namespace twig
