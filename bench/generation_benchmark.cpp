#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_platform.hpp"
#include "bench/heaviest_broods.hpp"
#include "breeding/choose_parent.hpp"
#include "breeding/mutate.hpp"
#include "breeding/viewing_loop.hpp"
#include "console/console.hpp"
#include "drawing/draw_brood.hpp"
#include "formats/key_script.hpp"

namespace twig::bench {

namespace {

constexpr GeneSet kParent = {16, 10, 4, 4, 2, 135, 90, 10, 0};

// One turn of the generation loop as the program runs it: mutate, draw, decline to view one
// alone, choose a parent, clear. The clock stands still, so every turn mutates alike.
void Generation(benchmark::State& state) {
  BenchPlatform platform(ParseKeyScript("n\n1\n"));
  Console console(platform);
  console.EnterGraphicsMode();
  BranchTable table;
  std::string answer;
  const GeneTable parent = BroodOf(kParent);
  const Integer n = parent.Get(1, Gene::OffspringCount);
  for (auto _ : state) {
    GeneTable genes = parent;
    Mutate(console, genes, n);
    DrawBrood(console, table, genes, n);
    RunViewingLoop(console, table, genes, n, answer);
    ChooseParent(console, genes, n);
    console.ClearScreen();
    benchmark::DoNotOptimize(genes);
  }
}

}  // namespace

BENCHMARK(Generation)->Unit(benchmark::kMicrosecond);

}  // namespace twig::bench
