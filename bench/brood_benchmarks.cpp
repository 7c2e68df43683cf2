#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_platform.hpp"
#include "bench/gene_sets.hpp"
#include "bench/pixel_addresses.hpp"
#include "bench/reference_brood.hpp"
#include "console/console.hpp"
#include "drawing/draw_brood.hpp"

namespace twig::bench {

namespace {

constexpr Integer kBroodSize{16};

// The heaviest legal broods: 16 individuals at Iterations 10. Branch lengths 1 + 1, 8 + 8 and
// 8 × 8, the longest; the angles 135 and 90 spread a tree out, while 0 and 20 (close to half a
// turn) fold it back on itself, so that its lines pile up in a few columns.
constexpr GeneSet kShortOnScreen = {16, 10, 1, 1, 2, 135, 90, 10, 0};
constexpr GeneSet kLongOnScreen = {16, 10, 8, 8, 2, 135, 90, 10, 0};
constexpr GeneSet kLongestOffScreen = {16, 10, 8, 8, 1, 135, 90, 10, 0};
constexpr GeneSet kFoldedIntoColumns = {16, 10, 8, 8, 2, 0, 20, 10, 0};
constexpr GeneSet kLongestFolded = {16, 10, 8, 8, 1, 0, 20, 60, 0};

struct BroodWork {
  double lines = 0;
  double pixels = 0;
  double break_checks = 0;
};

BroodWork MeasureWork(const GeneTable& genes) {
  BenchPlatform platform({}, true);
  Console console(platform);
  std::vector<DrawnLine> lines;
  console.SetLineObserver([&lines](const DrawnLine& line) { lines.push_back(line); });
  BranchTable table;
  DrawBrood(console, table, genes, kBroodSize);
  return {static_cast<double>(lines.size()), static_cast<double>(PixelAddressesOf(lines).size()),
          static_cast<double>(platform.Attended())};
}

void Brood(benchmark::State& state, const GeneSet& gene_set) {
  const GeneTable genes = BroodOf(gene_set);
  const BroodWork work = MeasureWork(genes);
  BenchPlatform platform;
  Console console(platform);
  console.EnterGraphicsMode();
  BranchTable table;
  for (auto _ : state) {
    DrawBrood(console, table, genes, kBroodSize);
    benchmark::DoNotOptimize(console.GetScreen());
  }
  state.counters["lines"] =
      benchmark::Counter(work.lines, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["pixels"] =
      benchmark::Counter(work.pixels, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["checks"] = work.break_checks;
}

void ReferenceBrood(benchmark::State& state, const GeneSet& gene_set) {
  const GeneTable genes = BroodOf(gene_set);
  BenchPlatform platform;
  Console console(platform);
  console.EnterGraphicsMode();
  BranchTable table;
  for (auto _ : state) {
    DrawReferenceBrood(console, table, genes, kBroodSize);
    benchmark::DoNotOptimize(console.GetScreen());
  }
}

// The break check as every drawn line makes it, the platform asking for nothing.
// The check that every drawn line makes.
void BreakCheck(benchmark::State& state) {
  BenchPlatform platform;
  Console console(platform);
  for (auto _ : state) {
    console.LineBreakCheck();
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK_CAPTURE(Brood, short_on_screen, kShortOnScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Brood, long_on_screen, kLongOnScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Brood, longest_off_screen, kLongestOffScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Brood, folded_into_columns, kFoldedIntoColumns)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Brood, longest_folded, kLongestFolded)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReferenceBrood, long_on_screen, kLongOnScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReferenceBrood, folded_into_columns, kFoldedIntoColumns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BreakCheck);

}  // namespace twig::bench
