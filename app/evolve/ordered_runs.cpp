/*
 * Runs numbered tasks on worker threads while the calling thread collects the outcomes in order. A
 * worker takes the next number, runs it and stores the outcome in a map; Await waits for one
 * number, moves its outcome out and so makes room for another task. One mutex guards the counters,
 * the map and the stop flag, and one condition variable wakes both sides.
 */
#include "app/evolve/ordered_runs.hpp"

#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "session/stop_signals.hpp"

namespace twig {

namespace {

constexpr int kTasksAheadPerThread = 4;

class OrderedRuns {
 public:
  OrderedRuns(int count, int threads, const std::function<RunOutcome(int)>& run)
      : count_(count), ahead_(threads * kTasksAheadPerThread), run_(run) {}

  void Work() {
    LeaveStopSignalsToOtherThreads();
    for (;;) {
      int task = 0;
      {
        std::unique_lock lock(mutex_);
        // With 2 threads ahead_ is 8: tasks 0 to 7 may start at once, task 8 only when task 0's
        // outcome has been taken.
        changed_.wait(lock,
                      [this] { return stopped_ || next_ >= count_ || next_ < taken_ + ahead_; });
        if (stopped_ || next_ >= count_) {
          return;
        }
        task = next_++;
      }
      try {
        // Called without the lock, or the tasks would run one at a time.
        RunOutcome outcome = run_(task);
        const std::lock_guard lock(mutex_);
        done_.emplace(task, std::move(outcome));
      } catch (...) {
        // An exception that left the thread's function would end the program. The lock of the try
        // block is already released here, so Stop can take it.
        Stop(std::current_exception());
      }
      changed_.notify_all();
    }
  }

  // Waits for the task's outcome; false once a task has failed.
  bool Await(int task, RunOutcome& outcome) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this, task] { return stopped_ || done_.contains(task); });
    if (stopped_) {
      return false;
    }
    outcome = std::move(done_.at(task));
    done_.erase(task);
    ++taken_;
    lock.unlock();
    changed_.notify_all();
    return true;
  }

  void Stop(std::exception_ptr error) {
    {
      const std::lock_guard lock(mutex_);
      // The first error is kept; a later one, or the closing Stop(nullptr), does not replace it.
      if (!error_) {
        error_ = std::move(error);
      }
      stopped_ = true;
    }
    changed_.notify_all();
  }

  // Takes no lock, so it is to be read once the workers have been joined.
  std::exception_ptr Error() const { return error_; }

 private:
  const int count_;
  const int ahead_;
  const std::function<RunOutcome(int)>& run_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<int, RunOutcome> done_;
  int next_ = 0;
  int taken_ = 0;
  bool stopped_ = false;
  std::exception_ptr error_;
};

}  // namespace

void RunInOrder(int count, int threads, const std::function<RunOutcome(int task)>& run,
                const std::function<void(RunOutcome& outcome)>& take) {
  OrderedRuns runs(count, threads, run);
  std::vector<std::jthread> workers;
  workers.reserve(threads);
  for (int thread = 0; thread < threads; ++thread) {
    workers.emplace_back([&runs] { runs.Work(); });
  }
  RunOutcome outcome;
  for (int task = 0; task < count && runs.Await(task, outcome); ++task) {
    try {
      take(outcome);
    } catch (...) {
      runs.Stop(std::current_exception());
    }
  }
  runs.Stop(nullptr);
  // Destroying a jthread joins it, so no worker can still touch `runs` or its error below.
  workers.clear();
  if (runs.Error()) {
    std::rethrow_exception(runs.Error());
  }
}

}  // namespace twig
