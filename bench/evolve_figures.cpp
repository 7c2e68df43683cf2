#include "bench/evolve_figures.hpp"

#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/evolve/evolve_arguments.hpp"
#include "app/evolve/experiment_outputs.hpp"
#include "app/evolve/experiment_run.hpp"
#include "app/evolve/ordered_runs.hpp"
#include "bench/interleaved_ratio.hpp"
#include "formats/recorded_session.hpp"
#include "session/headless_replay.hpp"
#include "session/run_session.hpp"

namespace twig::bench {

namespace {

// Far enough that no run arrives: every run breeds all its generations.
ExperimentPlan FarPlan(int generations, bool keep_records) {
  return {std::array<int, 8>{16, 10, 8, 8, 2, 1000, 1000, 1000},
          std::nullopt,
          generations,
          1,
          keep_records,
          false};
}

void PrintGenerationRatio() {
  const ExperimentPlan plan = FarPlan(40, true);
  const RunOutcome recorded = RunExperimentRun(plan, 1, Strategy::Cumulative);
  const RecordedSession session = ParseRecordedSession(recorded.record);
  const ExperimentPlan unrecorded = FarPlan(40, false);
  const RatioSpread ratio = InterleavedRatio(
      [&unrecorded] {
        benchmark::DoNotOptimize(RunExperimentRun(unrecorded, 1, Strategy::Cumulative));
      },
      [&session] {
        HeadlessReplay replay(session, std::nullopt, [] {});
        benchmark::DoNotOptimize(RunSession(replay.Get(), {}));
      });
  std::printf(
      "| evolve generation ÷ scripted headless generation | %.3f | %.3f–%.3f | ≤ 1.3: %s |\n",
      ratio.median, ratio.low, ratio.high, ratio.median <= 1.3 ? "met" : "MISSED");
}

double RunsPerSecond(int threads, int runs) {
  const ExperimentPlan plan = FarPlan(40, false);
  const auto start = std::chrono::steady_clock::now();
  RunInOrder(
      runs, threads,
      [&plan](int task) { return RunExperimentRun(plan, task + 1, Strategy::Drift); },
      [](RunOutcome& outcome) { benchmark::DoNotOptimize(outcome); });
  return runs / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The ratio figures pin the process to one processor, and threads inherit that: the runs need
// every processor back.
void UseEveryProcessor() {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (long processor = 0; processor < sysconf(_SC_NPROCESSORS_ONLN); ++processor) {
    CPU_SET(processor, &set);
  }
  sched_setaffinity(0, sizeof set, &set);
}

void PrintThreadScaling() {
  UseEveryProcessor();
  constexpr int kRuns = 400;
  constexpr int kThreads = 8;
  constexpr int kRounds = 5;
  std::vector<double> ratios;
  for (int round = 0; round < kRounds; ++round) {
    const double one = RunsPerSecond(1, kRuns / 4);
    const double eight = RunsPerSecond(kThreads, kRuns);
    ratios.push_back(eight / one);
  }
  std::sort(ratios.begin(), ratios.end());
  std::printf(
      "| runs per second, 8 threads ÷ 1 thread (%u cores here) | %.2f | %.2f–%.2f | ≥ 6 "
      "on 8 free cores: %s |\n",
      std::thread::hardware_concurrency(), ratios[kRounds / 2], ratios.front(), ratios.back(),
      ratios[kRounds / 2] >= 6 ? "met" : "not met here");
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Every output is written, into a folder of the benchmark's own that is removed again.
EvolveArguments EveryOutput(const std::filesystem::path& folder, int runs, int generations) {
  EvolveArguments given;
  given.strategies = {Strategy::Drift};
  given.runs = runs;
  given.generations = generations;
  given.csv = folder / "table.csv";
  given.broods = folder / "broods.csv";
  given.plot = folder / "plot.svg";
  return given;
}

// The peak only grows, so each experiment is run after a smaller one has set it.
void PrintMemory() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("twiglings-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directory(folder);
  ExperimentPlan plan = FarPlan(20, false);
  plan.keep_broods = true;
  long before = 0;
  for (const int runs : {200, 2000, 20000}) {
    const EvolveArguments given = EveryOutput(folder, runs, plan.generations);
    ExperimentOutputs outputs(given, {}, plan.seed);
    RunInOrder(
        runs, 8, [&plan](int task) { return RunExperimentRun(plan, task + 1, Strategy::Drift); },
        [&outputs](RunOutcome& outcome) { outputs.Take(outcome); });
    outputs.Finish();
    const long peak = PeakKilobytes();
    std::printf(
        "| peak memory after %d runs with --csv, --broods and --plot | %ld KiB | +%ld KiB | "
        "flat: %s |\n",
        runs, peak, before == 0 ? 0 : peak - before,
        before == 0 || peak - before < 1024 ? "yes" : "NO");
    before = peak;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

void PrintEvolveFigures() {
  std::printf("\n| evolve | median | 10–90 %% | target |\n|---|---|---|---|\n");
  PrintGenerationRatio();
  PrintThreadScaling();
  PrintMemory();
}

}  // namespace twig::bench
