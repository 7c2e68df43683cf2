#pragma once

#include "console/screen.hpp"
#include "formats/screen_image.hpp"
#include "platform/sdl/pixel_scale.hpp"

namespace twig {

// The screen as the window shows it: its contents with the input cursor on top while the cursor
// blinks on. The cursor inverts pixels of the cell at the cursor: on the graphics screen the whole
// cell in overwrite mode and its lower four pixel rows in insert mode; on the text screen a
// two-row underline in overwrite mode and the lower half of the cell in insert mode.
ScreenImage DisplayedImage(const Screen& screen, bool cursor_on);

// Turns the cursor over in an image of the screen: shows it where it was not shown, and takes it
// away where it was.
void InvertCursor(const Screen& screen, ScreenImage& image);

// The cell the cursor stands in, in screen pixels; past the end of a row, the last column's.
PixelArea CursorCell(const Screen& screen);

}  // namespace twig
