#pragma once

#include "app/history/session_history.hpp"
#include "formats/bitmap.hpp"

namespace twig {

// The fossil record as a two-colour picture in the screen's pixels: every brood redrawn with the
// program's own drawing and cut into cells, the chosen parent framed, the numbers and the closing
// note in the program's font.
Bitmap DrawFossilRecord(const SessionHistory& history);

}  // namespace twig
