#pragma once

#include <stdexcept>

namespace twig {

// SIGINT, SIGTERM or SIGHUP arrived: the run ends at the next key or break check, with everything
// it writes saved, and exits with 128 + the signal's number.
class StopRequested : public std::runtime_error {
 public:
  explicit StopRequested(int signal) : std::runtime_error("stopped by a signal"), signal_(signal) {}
  int Signal() const { return signal_; }

 private:
  int signal_;
};

}  // namespace twig
