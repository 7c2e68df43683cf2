#pragma once

#include <vector>

#include "console/platform.hpp"
#include "console/screen.hpp"

namespace twig {

// F7's view: the album's latest entries drawn at the places of the brood grid, shown in place of
// the program's screen, and for each place the keys that type its genes through the dialogue of
// a new session; none for genes the dialogue would refuse.
struct AlbumView {
  Screen picture;
  std::vector<std::vector<Key>> starts;  // by grid place, the first place first
};

}  // namespace twig
