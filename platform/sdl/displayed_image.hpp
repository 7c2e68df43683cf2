#pragma once

#include "console/screen.hpp"
#include "formats/screen_image.hpp"
#include "platform/sdl/pixel_scale.hpp"

namespace twig {

// The screen as the window shows it: its contents with the input cursor on top (as CursorLookOf
// gives it) while the cursor is on.
ScreenImage DisplayedImage(const Screen& screen, bool cursor_on);

// Turns the cursor over in an image of the screen: shows it where it was not shown, and takes it
// away where it was.
void InvertCursor(const Screen& screen, ScreenImage& image);

// The cell the cursor stands in, in screen pixels; past the end of a row, the last column's.
PixelArea CursorCell(const Screen& screen);

}  // namespace twig
