/*
 * Installs one of two handlers for the stop signals: one notes the signal for ThrowIfStopRequested
 * to find later, the other cleans up and ends the program.
 */
#include "session/stop_signals.hpp"

#include <pthread.h>

#include <csignal>

#include "formats/stop_signal_mask.hpp"
#include "formats/temporaries.hpp"

namespace twig {

namespace {

struct sigaction previous_handlers[std::size(kStopSignals)] = {};

void OnStopSignal(int signal) {
  NoteStopSignal(signal);
  for (std::size_t at = 0; at < std::size(kStopSignals); ++at) {
    const struct sigaction& previous = previous_handlers[at];
    // A handler set with SA_SIGINFO takes three arguments, so it cannot be called through
    // sa_handler and is passed over.
    if (kStopSignals[at] == signal && previous.sa_handler != SIG_DFL &&
        previous.sa_handler != SIG_IGN && (previous.sa_flags & SA_SIGINFO) == 0) {
      previous.sa_handler(signal);
    }
  }
}

// A signal is blocked while its handler runs, so the raise takes effect on return, by then under
// the default action. The temporaries have to be removed before that.
void EndAtOnce(int signal) {
  RemoveTemporariesInFlight();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void Catch(void (*handler)(int)) {
  for (std::size_t at = 0; at < std::size(kStopSignals); ++at) {
    struct sigaction current {};
    ::sigaction(kStopSignals[at], nullptr, &current);
    // Ignored stays ignored; watched twice would chain to itself.
    if (current.sa_handler == SIG_IGN || current.sa_handler == handler) {
      continue;
    }
    // Saved before the new handler goes in, so that a signal arriving right after finds its
    // predecessor here.
    previous_handlers[at] = current;
    // The zeroed flags leave out SA_RESTART, which is why blocked calls return.
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(kStopSignals[at], &action, nullptr);
  }
}

}  // namespace

void WatchStopSignals() { Catch(OnStopSignal); }

void EndAtOnceOnStopSignals() { Catch(EndAtOnce); }

void LeaveStopSignalsToOtherThreads() {
  const sigset_t stops = StopSignalSet();
  ::pthread_sigmask(SIG_BLOCK, &stops, nullptr);
}

void ThrowIfStopRequested() {
  if (const int signal = PendingStopSignal(); signal != 0) {
    throw StopRequested(signal);
  }
}

}  // namespace twig
