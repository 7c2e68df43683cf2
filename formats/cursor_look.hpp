#pragma once

#include "console/screen.hpp"

namespace twig {

// How the input cursor looks while a prompt waits, the same in the window and on the page. It
// covers the lower `rows` pixel rows of the cell at the cursor: on the graphics screen it inverts
// the whole cell in overwrite mode and its lower four rows in insert mode; on the text screen it is
// a two-row underline in overwrite mode and the lower half of the cell in insert mode. Only the
// text screen's cursor blinks, as a display's own text cursor does; the graphics screen's is drawn
// by inverting pixels, and stays until the cell is written or the cursor moves.
struct CursorLook {
  int rows = 0;  // none: no cursor is shown
  bool blinks = false;
};

inline CursorLook CursorLookOf(const Screen& screen) {
  const bool graphics = screen.Mode() == ScreenMode::Graphics;
  switch (screen.Shape()) {
    case CursorShape::Hidden:
      return {};
    case CursorShape::Insert:
      return {Screen::kCellSize / 2, !graphics};
    case CursorShape::Overwrite:
      return {graphics ? Screen::kCellSize : 2, !graphics};
  }
  return {};
}

}  // namespace twig
