/*
 * Counts finished runs and rewrites one stderr line with the average rate since construction and
 * the time left at that rate.
 */
#include "app/evolve/progress_line.hpp"

#include <unistd.h>

#include <cstdio>

namespace twig {

namespace {

constexpr auto kShortestInterval = std::chrono::milliseconds(100);

}  // namespace

ProgressLine::ProgressLine(int total) : total_(total), shown_(::isatty(STDERR_FILENO) == 1) {}

void ProgressLine::End() {
  if (shown_ && done_ > 0) {
    std::fputc('\n', stderr);
  }
  // A second End, such as the destructor's, then writes nothing.
  shown_ = false;
}

void ProgressLine::RunDone() {
  ++done_;
  const Clock::time_point now = Clock::now();
  // The last run is shown even within the interval, so the line ends on the full count.
  if (!shown_ || (now - last_shown_ < kShortestInterval && done_ < total_)) {
    return;
  }
  last_shown_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const double rate = seconds > 0 ? done_ / seconds : 0;
  // 12 of 300 runs in 4 s make 3 runs/s, so the other 288 need 96 s.
  const double left = rate > 0 ? (total_ - done_) / rate : 0;
  std::fprintf(stderr, "\r%d of %d runs, %.1f runs/s, %.0f s left\x1b[K", done_, total_, rate,
               left);
  std::fflush(stderr);
}

}  // namespace twig
