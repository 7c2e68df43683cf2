#pragma once

#include "session/stop_requested.hpp"

namespace twig {

// Catches SIGINT and SIGTERM from now on, unless they are ignored (a background job). A handler
// installed before (the window's, which closes it) still runs after the signal is noted, so that a
// blocked wait for a window event ends.
void WatchStopSignals();

// Throws StopRequested when a stop signal has been caught.
void ThrowIfStopRequested();

}  // namespace twig
