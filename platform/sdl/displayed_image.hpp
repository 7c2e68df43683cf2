#pragma once

#include "console/screen.hpp"
#include "formats/screen_image.hpp"

namespace twig {

// The screen as the window shows it: its contents with the input cursor on top. The cursor
// inverts pixels of the cell at the cursor: on the graphics screen the whole cell in overwrite
// mode and its lower four pixel rows in insert mode; on the text screen a two-row underline in
// overwrite mode and the lower half of the cell in insert mode.
ScreenImage DisplayedImage(const Screen& screen);

}  // namespace twig
