#pragma once

#include "formats/recorded_session.hpp"

namespace twig {

// The continuation of the latest kept session that can be read. Throws UsageError when there is
// none.
RecordedSession ContinueLatestKeptSession();

}  // namespace twig
