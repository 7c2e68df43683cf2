/*
 * Keeps the first stop signal in a volatile sig_atomic_t, which a signal handler may write.
 */
#include "formats/pending_stop.hpp"

#include <csignal>

namespace twig {

namespace {

volatile std::sig_atomic_t pending_signal = 0;

}  // namespace

void NoteStopSignal(int signal) noexcept {
  if (pending_signal == 0) {
    pending_signal = signal;
  }
}

int PendingStopSignal() noexcept { return pending_signal; }

}  // namespace twig
