#pragma once

#include <functional>
#include <optional>

#include "console/screen.hpp"

namespace twig {

// F7's picture: the album's latest 16 entries as the brood grid draws them, captioned. None when
// the album is empty; one that cannot be read is told on stderr, and is none too.
std::function<std::optional<Screen>()> AlbumPicture();

}  // namespace twig
