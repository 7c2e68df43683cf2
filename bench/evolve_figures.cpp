#include "bench/evolve_figures.hpp"

#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

double Seconds(timeval time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

double ProcessorSecondsOfThisProcess() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

// The processor time every process of the machine has had since it started, from /proc/stat:
// its first line's user, nice, system, idle, iowait, irq, softirq and steal ticks.
double ProcessorSecondsOfTheMachine() {
  constexpr std::size_t kIdle = 3;
  constexpr std::size_t kWaiting = 4;
  std::ifstream stat("/proc/stat");
  std::string name;
  stat >> name;
  long long busy = 0;
  for (std::size_t field = 0; field < 8; ++field) {
    long long ticks = 0;
    stat >> ticks;
    busy += field == kIdle || field == kWaiting ? 0 : ticks;
  }
  return static_cast<double>(busy) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Throughput {
  double runs_per_second;
  double processor_seconds_per_run;  // of this process, every thread's
  double others_busy;                // processors kept busy by other processes meanwhile
  double waits_per_run;              // times a thread gave up its processor to wait
};

long VoluntarySwitches() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_nvcsw;
}

Throughput RunsPerSecond(int threads, int runs) {
  const ExperimentPlan plan = FarPlan(40, false);
  const double machine_before = ProcessorSecondsOfTheMachine();
  const double own_before = ProcessorSecondsOfThisProcess();
  const long switches_before = VoluntarySwitches();
  const auto start = std::chrono::steady_clock::now();
  RunInOrder(
      runs, threads,
      [&plan](int task) { return RunExperimentRun(plan, task + 1, Strategy::Drift); },
      [](RunOutcome& outcome) { benchmark::DoNotOptimize(outcome); });
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double own = ProcessorSecondsOfThisProcess() - own_before;
  const double others = ProcessorSecondsOfTheMachine() - machine_before - own;
  return {runs / seconds, own / runs, std::max(0.0, others / seconds),
          static_cast<double>(VoluntarySwitches() - switches_before) / runs};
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

// Each side runs for a few tenths of a second, long enough that starting the threads and the
// last runs' stragglers weigh little. Other work on the machine takes processors from the 8
// threads, so it is measured beside them: the note returned says how many processors it kept busy.
// The processor time a run takes is what the threads cost each other (locks, memory, caches),
// which preemption by other work hardly changes.
std::string PrintThreadScaling() {
  UseEveryProcessor();
  constexpr int kRunsOnOne = 1000;
  constexpr int kThreads = 8;
  constexpr int kRounds = 7;
  std::vector<double> ratios;
  std::vector<double> costs;
  std::vector<double> others_busy;
  std::vector<double> waits;  // per run, on 8 threads and on 1, round by round
  for (int round = 0; round < kRounds; ++round) {
    const Throughput one = RunsPerSecond(1, kRunsOnOne);
    const Throughput eight = RunsPerSecond(kThreads, kThreads * kRunsOnOne / 2);
    ratios.push_back(eight.runs_per_second / one.runs_per_second);
    costs.push_back(eight.processor_seconds_per_run / one.processor_seconds_per_run);
    others_busy.push_back(eight.others_busy);
    waits.push_back(eight.waits_per_run);
    waits.push_back(one.waits_per_run);
  }
  std::sort(ratios.begin(), ratios.end());
  std::sort(costs.begin(), costs.end());
  std::sort(others_busy.begin(), others_busy.end());
  std::printf(
      "| runs per second, 8 threads ÷ 1 thread (%u cores here) | %.2f | %.2f–%.2f | ≥ 6 "
      "on 8 free cores: %s |\n",
      std::thread::hardware_concurrency(), ratios[kRounds / 2], ratios.front(), ratios.back(),
      ratios[kRounds / 2] >= 6 ? "met" : "not met here");
  std::printf("| processor time per run, 8 threads ÷ 1 thread | %.2f | %.2f–%.2f | |\n",
              costs[kRounds / 2], costs.front(), costs.back());
  double waits_on_eight = 0;
  double waits_on_one = 0;
  for (std::size_t at = 0; at < waits.size(); at += 2) {
    waits_on_eight += waits[at] / kRounds;
    waits_on_one += waits[at + 1] / kRounds;
  }
  char note[240];
  std::snprintf(note, sizeof note,
                "Beside the 8 threads, other processes kept %.1f processors busy (%.1f–%.1f). "
                "A run waited %.2f times on 8 threads, %.2f on 1.\n",
                others_busy[kRounds / 2], others_busy.front(), others_busy.back(), waits_on_eight,
                waits_on_one);
  return note;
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
  const std::string others = PrintThreadScaling();
  PrintMemory();
  std::printf("\n%s", others.c_str());
}

}  // namespace twig::bench
