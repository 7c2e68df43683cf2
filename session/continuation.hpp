#pragma once

#include "formats/recorded_session.hpp"

namespace twig {

// What continuing a kept session replays: everything up to the moment its last brood asks for its
// parent, or all of it when it holds no brood. The window and the page continue a session alike.
RecordedSession ContinuationOf(const RecordedSession& session);

}  // namespace twig
