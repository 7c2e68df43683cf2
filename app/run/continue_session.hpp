#pragma once

#include "formats/recorded_session.hpp"

namespace twig {

// What continuing a kept session replays: everything up to the moment its last brood asks for its
// parent, or all of it when it holds no brood.
RecordedSession ContinuationOf(const RecordedSession& session);

// The continuation of the latest kept session that can be read. Throws UsageError when there is
// none.
RecordedSession ContinueLatestKeptSession();

}  // namespace twig
