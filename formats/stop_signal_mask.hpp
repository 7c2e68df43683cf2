#pragma once

#include <csignal>

namespace twig {

// The signals that stop a run: each ends it with everything written so far kept whole.
inline constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t StopSignalSet();

// Holds the stop signals back from the calling thread while it lives; one that arrives meanwhile
// is delivered when it ends. A temporary is created and noted under it, so that a stop's handler
// finds it noted or finds nothing; the window opens under it, so that the window library's own
// handler, in place until ours goes in front, never takes a signal for the close button.
class StopSignalsHeld {
 public:
  StopSignalsHeld();
  ~StopSignalsHeld();
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

  // The mask of before with the stop signals let in, for a wait that one of them must break off.
  sigset_t LettingStopsIn() const;

 private:
  sigset_t before_{};
};

}  // namespace twig
