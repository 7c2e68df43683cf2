#pragma once

#include <chrono>

namespace twig {

// "12 of 300 runs, 41.7 runs/s, 7 s left" on one line of stderr, rewritten at most ten times a
// second, and only when stderr is a terminal: a log or a pipe gets nothing.
class ProgressLine {
 public:
  explicit ProgressLine(int total);
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  ~ProgressLine() { End(); }

  void RunDone();
  // Ends the line, so that what follows starts on a line of its own.
  void End();

 private:
  using Clock = std::chrono::steady_clock;

  int total_;
  int done_ = 0;
  bool shown_;
  Clock::time_point start_ = Clock::now();
  Clock::time_point last_shown_{};
};

}  // namespace twig
