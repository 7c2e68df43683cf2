#pragma once

#include <string>
#include <vector>

#include "formats/screen_image.hpp"
#include "platform/sdl/pixel_scale.hpp"

namespace twig {

// The window's own keys, listed in a box over the middle of the picture. It is drawn over the
// image the window shows, never into the program's screen.
void DrawKeysOverlay(ScreenImage& image);

// The list's lines, from the window's key table.
std::vector<std::string> KeysOverlayLines();

// Where the box lies, in screen pixels.
PixelArea KeysOverlayArea();

}  // namespace twig
