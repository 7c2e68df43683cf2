#pragma once

#include "formats/bitmap.hpp"
#include "pictures/fossil_record_rows.hpp"

namespace twig {

// The fossil record as a two-colour picture in the screen's pixels: every cell drawn with the
// program's own drawing, the chosen parent framed, the numbers, magnifications, genes and the
// closing note in the program's font.
Bitmap DrawFossilRecord(const FossilRecord& record, Cells cells);

}  // namespace twig
