/*
 * Runs the registered benchmarks first, then prints the ratio and evolve figures; an unrecognised
 * argument returns 1 before anything is measured.
 */
#include <benchmark/benchmark.h>

#include "bench/evolve_figures.hpp"
#include "bench/figures_reporter.hpp"
#include "bench/ratio_figures.hpp"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  twig::bench::FiguresReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  twig::bench::PrintRatioFigures();
  twig::bench::PrintEvolveFigures();
  return 0;
}
