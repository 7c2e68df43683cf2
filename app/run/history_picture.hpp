#pragma once

#include <optional>

#include "formats/recorded_session.hpp"
#include "platform/sdl/history_view.hpp"

namespace twig {

// F8's view: the fossil record of a line of play as `twiglings history` draws it, and where its
// framed parents stand. None before the line's first brood; a line that cannot be drawn is told
// on stderr, and is none too.
std::optional<HistoryView> HistoryPicture(const RecordedSession& line);

}  // namespace twig
