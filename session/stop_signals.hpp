#pragma once

#include "formats/pending_stop.hpp"
#include "session/stop_requested.hpp"

namespace twig {

// Catches SIGINT, SIGTERM and SIGHUP from now on, unless they are ignored (a background job). A
// handler installed before (the window's, which closes it) still runs after the signal is noted,
// so that a blocked wait for a window event ends. Blocked calls are not restarted: an open, read
// or write held up by a FIFO or a full pipe returns, and its caller sees the signal noted.
void WatchStopSignals();

// For the tools, which check for no signal as they work: a stop signal removes the temporaries of
// the whole-file writes under way and ends the program by that signal.
void EndAtOnceOnStopSignals();

// Blocks the stop signals in the calling thread, so that they go to another: to the thread that
// creates temporaries with the signals held off, and so never between creating one and noting it.
void LeaveStopSignalsToOtherThreads();

// Throws StopRequested when a stop signal has been caught.
void ThrowIfStopRequested();

}  // namespace twig
