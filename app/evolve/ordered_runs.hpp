#pragma once

#include <functional>

#include "app/evolve/experiment_run.hpp"

namespace twig {

// Runs tasks 0 .. count - 1 on `threads` threads and hands each outcome to `take` on the calling
// thread, in task order. Threads run at most a few tasks ahead of the one awaited, so that the
// outcomes held stay few however many tasks there are. The first exception of a task or of
// `take` stops the rest and is thrown again here. Stop signals go to the calling thread.
void RunInOrder(int count, int threads, const std::function<RunOutcome(int task)>& run,
                const std::function<void(RunOutcome& outcome)>& take);

}  // namespace twig
