#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/bench_platform.hpp"
#include "bench/brood_drawer.hpp"
#include "bench/brood_lines.hpp"
#include "bench/d5760ee_brood.hpp"
#include "bench/heaviest_broods.hpp"
#include "bench/pixel_addresses.hpp"
#include "console/console.hpp"
#include "drawing/draw_brood.hpp"

namespace twig::bench {

namespace {

constexpr Integer kBroodSize{16};

struct BroodWork {
  double lines = 0;
  double pixels = 0;
  double break_checks = 0;
};

// The work a brood actually does: its distinct lines, each drawn once, and their pixels. Every
// drawn line has its break check, and so do the sixteen individuals and each of their levels.
BroodWork MeasureWork(const GeneTable& genes) {
  const std::vector<DrawnLine> lines = DistinctBroodLines(genes);
  double statements = 0;
  for (Integer individual = 1; individual <= kBroodSize; ++individual) {
    statements +=
        1 + std::max(0, static_cast<int>(genes.Get(individual, Gene::Iterations).Value()));
  }
  return {static_cast<double>(lines.size()), static_cast<double>(PixelAddressesOf(lines).size()),
          static_cast<double>(lines.size()) + statements};
}

void Brood(benchmark::State& state, const GeneSet& gene_set) {
  const GeneTable genes = BroodOf(gene_set);
  const BroodWork work = MeasureWork(genes);
  BroodDrawer drawer(genes);
  for (auto _ : state) {
    benchmark::DoNotOptimize(drawer.Draw());
  }
  state.counters["lines"] =
      benchmark::Counter(work.lines, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["pixels"] =
      benchmark::Counter(work.pixels, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["checks"] = work.break_checks;
}

void D5760eeBrood(benchmark::State& state, const GeneSet& gene_set) {
  d5760ee::BroodDrawer drawer(BroodOf(gene_set));
  for (auto _ : state) {
    benchmark::DoNotOptimize(drawer.Draw());
  }
}

// The break check that every drawn line makes, the platform asking for nothing.
void BreakCheck(benchmark::State& state) {
  BenchPlatform platform;
  Console console(platform);
  for (auto _ : state) {
    console.LineBreakCheck();
    benchmark::ClobberMemory();
  }
}

// Registered by name, as the table of figures finds them.
const bool kRegistered = [] {
  for (const NamedGeneSet& set : kHeaviestBroods) {
    benchmark::RegisterBenchmark((std::string("Brood/") + set.name).c_str(), Brood, set.genes)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("D5760eeBrood/long_on_screen", D5760eeBrood,
                               kHeaviestBroods[1].genes)
      ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace

BENCHMARK(BreakCheck);

}  // namespace twig::bench
