#pragma once

namespace twig {

enum ExitStatus : int {
  kNormalEnd = 0,
  kAfterFailureReport = 1,
  kUsageError = 2,
  kKeysExhausted = 3,
  kWriteError = 4,         // an output stopped taking writing during the run
  kBadStreamedKeys = 5,    // keys from a stream turned out bad or unreadable during the run
  kStoppedBySignal = 128,  // plus the number of SIGINT, SIGTERM or SIGHUP
};

}  // namespace twig
