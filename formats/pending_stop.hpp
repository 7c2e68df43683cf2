#pragma once

namespace twig {

// The first stop signal (SIGINT, SIGTERM, SIGHUP) a handler noted, kept here, below every reader
// and writer, so that a write or wait blocked on a pipe or FIFO can give up when one arrives
// instead of blocking past it.
void NoteStopSignal(int signal) noexcept;  // async-signal-safe

// The signal noted, or 0.
int PendingStopSignal() noexcept;

}  // namespace twig
