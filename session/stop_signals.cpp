#include "session/stop_signals.hpp"

#include <csignal>

namespace twig {

namespace {

volatile std::sig_atomic_t pending_signal = 0;
struct sigaction previous_interrupt {};
struct sigaction previous_terminate {};

void OnStopSignal(int signal) {
  if (pending_signal == 0) {
    pending_signal = signal;
  }
  const struct sigaction& previous = signal == SIGINT ? previous_interrupt : previous_terminate;
  if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN &&
      (previous.sa_flags & SA_SIGINFO) == 0) {
    previous.sa_handler(signal);
  }
}

void Watch(int signal, struct sigaction& previous) {
  struct sigaction current {};
  ::sigaction(signal, nullptr, &current);
  // Ignored stays ignored; watched twice would chain to itself.
  if (current.sa_handler == SIG_IGN || current.sa_handler == OnStopSignal) {
    return;
  }
  previous = current;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  // Reads restart by themselves; a wait that must notice the signal uses poll, which never does.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
}

}  // namespace

void WatchStopSignals() {
  Watch(SIGINT, previous_interrupt);
  Watch(SIGTERM, previous_terminate);
}

void ThrowIfStopRequested() {
  if (pending_signal != 0) {
    throw StopRequested(pending_signal);
  }
}

}  // namespace twig
