#pragma once

#include <functional>
#include <optional>

#include "platform/sdl/album_view.hpp"

namespace twig {

// F7's view: the album's latest 16 entries as the brood grid draws them, captioned, each with the
// keys that start a session from its genes. None when the album is empty; one that cannot be read
// is told on stderr, and is none too.
std::function<std::optional<AlbumView>()> AlbumPicture();

}  // namespace twig
