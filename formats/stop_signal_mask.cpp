/*
 * Blocks the stop signals for the calling thread and later restores the saved mask instead of
 * unblocking them, so that an inner guard leaves an outer one's block in place.
 */
#include "formats/stop_signal_mask.hpp"

#include <pthread.h>

namespace twig {

sigset_t StopSignalSet() {
  sigset_t stops;
  sigemptyset(&stops);
  for (const int signal : kStopSignals) {
    sigaddset(&stops, signal);
  }
  return stops;
}

StopSignalsHeld::StopSignalsHeld() {
  const sigset_t stops = StopSignalSet();
  ::pthread_sigmask(SIG_BLOCK, &stops, &before_);
}

sigset_t StopSignalsHeld::LettingStopsIn() const {
  // A stop signal that was already blocked before the guard is let in too.
  sigset_t mask = before_;
  for (const int signal : kStopSignals) {
    sigdelset(&mask, signal);
  }
  return mask;
}

StopSignalsHeld::~StopSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace twig
