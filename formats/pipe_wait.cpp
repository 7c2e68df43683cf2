#include "formats/pipe_wait.hpp"

#include <poll.h>
#include <sys/stat.h>

#include <cerrno>

#include "formats/pending_stop.hpp"
#include "formats/stop_signal_mask.hpp"

namespace twig {

bool CanBlock(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 &&
         (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode));
}

bool WaitToTakeAPiece(int descriptor) {
  const StopSignalsHeld held;
  pollfd ready{.fd = descriptor, .events = POLLOUT, .revents = 0};
  if (PendingStopSignal() != 0) {
    return ::poll(&ready, 1, 0) == 1;
  }
  const sigset_t letting_in = held.LettingStopsIn();
  while (true) {
    if (::ppoll(&ready, 1, nullptr, &letting_in) >= 0 || errno != EINTR) {
      return true;  // the write tells of a reader gone, or of a wait that cannot be made
    }
    if (PendingStopSignal() != 0) {
      return ::poll(&ready, 1, 0) == 1;
    }
  }
}

}  // namespace twig
