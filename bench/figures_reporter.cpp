/*
 * Collects one figure per benchmark name while the benchmarks run, then prints them as table rows
 * once they have all finished. ReportRuns fills the map, with each later entry of a name
 * overwriting the earlier one, and Finalize reads it through PrintBroods and PrintTargets. A
 * benchmark that was not run has no entry, and its row is left out.
 */
#include "bench/figures_reporter.hpp"

#include <cstdio>
#include <string_view>
#include <utility>

namespace twig::bench {

namespace {

constexpr std::string_view kBroodPrefix = "Brood/";

// Limits in seconds, except the share, which is a fraction. The table rows spell the same limits
// out in their text, so change both together.
constexpr double kMostBroodSeconds = 1e-3;
constexpr double kMostBreakCheckShare = 0.05;
constexpr double kMostBackSeconds = 0.5;

// Gives 0 for an absent counter, since not every benchmark reports lines, pixels and checks.
double CounterValue(const benchmark::BenchmarkReporter::Run& run, const char* name) {
  const auto counter = run.counters.find(name);
  return counter == run.counters.end() ? 0 : counter->second.value;
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

void FiguresReporter::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    // Iterations are the divisor below, so a run without them must not get through. Other
    // aggregates, such as the mean or the deviation, would overwrite the timing under the same
    // name.
    if (run.error_occurred || run.iterations == 0 ||
        (run.run_type == Run::RT_Aggregate && !median)) {
      continue;
    }
    // The median of repeated runs is reported after them and so replaces them.
    figures_[run.run_name.str()] = {run.real_accumulated_time / static_cast<double>(run.iterations),
                                    CounterValue(run, "lines"), CounterValue(run, "pixels"),
                                    CounterValue(run, "checks")};
  }
}

void FiguresReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\n| Figure | Value | Target |\n|---|---|---|\n");
  PrintBroods();
  PrintTargets();
  std::fflush(stdout);
}

// The pointer leads into the map and is null for a name that was not recorded.
const FiguresReporter::Figure* FiguresReporter::Find(const std::string& name) const {
  const auto figure = figures_.find(name);
  return figure == figures_.end() ? nullptr : &figure->second;
}

void FiguresReporter::PrintBroods() const {
  for (const auto& [name, figure] : figures_) {
    if (!name.starts_with(kBroodPrefix)) {
      continue;
    }
    std::printf(
        "| Brood of 16 at Iterations 10, %s | %.0f µs, %.1f M distinct lines/s, %.0f M pixels/s "
        "written | |\n",
        name.substr(kBroodPrefix.size()).c_str(), figure.seconds * 1e6,
        figure.lines_per_second / 1e6, figure.pixels_per_second / 1e6);
  }
  for (const char* name : {"DrawLineOurs", "DrawLineFloor", "DrawLineCairo"}) {
    if (const Figure* figure = Find(name)) {
      std::printf("| %s, 4096 lines | %.0f µs, %.0f M pixels/s | |\n", name, figure->seconds * 1e6,
                  figure->pixels_per_second / 1e6);
    }
  }
  if (const Figure* generation = Find("Generation")) {
    std::printf("| One generation headless | %.0f µs | |\n", generation->seconds * 1e6);
  }
}

void FiguresReporter::PrintTargets() const {
  // The library appends "/manual_time" to the name of a benchmark that times itself, so the lookup
  // needs it too.
  if (const Figure* back = Find("BackFromGeneration1000/manual_time")) {
    std::printf("| Back from generation 1,000 | %.1f ms | < 0.5 s: %s |\n", back->seconds * 1e3,
                Verdict(back->seconds < kMostBackSeconds));
  }
  // Equal times keep the first brood in name order, as the comparison is strict.
  const std::pair<const std::string, Figure>* heaviest = nullptr;
  for (const auto& entry : figures_) {
    if (entry.first.starts_with(kBroodPrefix) &&
        (heaviest == nullptr || entry.second.seconds > heaviest->second.seconds)) {
      heaviest = &entry;
    }
  }
  // Without a brood there is nothing to divide by, so the break check row is dropped as well.
  if (heaviest == nullptr) {
    return;
  }
  const auto& [name, brood] = *heaviest;
  std::printf("| Heaviest brood (%s) | %.0f µs | < 1 ms: %s |\n",
              name.substr(kBroodPrefix.size()).c_str(), brood.seconds * 1e6,
              Verdict(brood.seconds < kMostBroodSeconds));
  // The check is one flag test: its cost in the brood is the number of checks times its cost.
  if (const Figure* check = Find("BreakCheck")) {
    // For example, 2,000 checks at 0.5 ns take 1 µs, which in a brood of 500 µs is a share of
    // 0.002, printed as 0.2 %.
    const double share = brood.break_checks * check->seconds / brood.seconds;
    std::printf(
        "| Break checks on the heaviest brood (%.0f at %.2f ns) | +%.1f %% | < 5 %%: %s |\n",
        brood.break_checks, check->seconds * 1e9, share * 100,
        Verdict(share < kMostBreakCheckShare));
  }
}

}  // namespace twig::bench
