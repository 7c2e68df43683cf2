#pragma once

namespace twig {

// A pipe, FIFO or socket can hold a write for as long as its reader likes; a file cannot.
bool CanBlock(int descriptor);

// Waits until the descriptor takes a piece of up to PIPE_BUF bytes at once; false once a stop
// signal is noted and it does not. The stop signals are let in only within the wait, so one that
// comes at any moment, the moment before the wait included, breaks it off; with one noted before,
// nothing waits at all.
bool WaitToTakeAPiece(int descriptor);

}  // namespace twig
