#pragma once

#include <vector>

#include "formats/bitmap.hpp"
#include "platform/sdl/pixel_scale.hpp"

namespace twig {

// A chosen parent as the fossil record frames it: the frame's area in the record's pixels, and the
// generation whose brood it was chosen from.
struct FramedParent {
  PixelArea frame;
  int generation = 0;
};

// F8's view: the fossil record of the session so far, as the history tool draws it.
struct HistoryView {
  Bitmap picture;
  std::vector<FramedParent> parents;
};

}  // namespace twig
