#pragma once

#include <string>
#include <vector>

#include "formats/screen_image.hpp"
#include "platform/sdl/pixel_scale.hpp"

namespace twig {

// Lines in a box over the middle of the picture: the window's own keys, or the kept sessions. It
// is drawn over the image the window shows, never into the program's screen.
void DrawListOverlay(ScreenImage& image, const std::vector<std::string>& lines);

// The list of the window's keys, from the window's key table, with `kept_sessions` (where sessions
// are kept) below them unless it is empty.
std::vector<std::string> KeysOverlayLines(const std::string& kept_sessions = "");

// Where the box of those lines lies, in screen pixels.
PixelArea ListOverlayArea(const std::vector<std::string>& lines);

}  // namespace twig
