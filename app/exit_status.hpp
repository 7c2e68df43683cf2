/*
 * Names the process's exit codes; the enum is unscoped, so they convert to int without a cast.
 */
#pragma once

namespace twig {

enum ExitStatus : int {
  kNormalEnd = 0,
  kAfterFailureReport = 1,
  kUsageError = 2,
  kKeysExhausted = 3,
};

}  // namespace twig
