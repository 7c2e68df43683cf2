/*
 * Times three ways of putting the same random lines into pixels: DrawLine, plain writes from a
 * prepared pixel list, and Cairo. All three take their work from Lines, directly or through
 * Pixels, and report the same counts, so their times and rates compare directly.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/cairo_lines.hpp"
#include "bench/pixel_addresses.hpp"
#include "bench/random_lines.hpp"
#include "bench/screen_bitmap.hpp"
#include "console/draw_line.hpp"
#include "console/screen.hpp"

namespace twig::bench {

namespace {

// Made on the first call and then shared, so every benchmark gets identical lines.
const std::vector<DrawnLine>& Lines() {
  static const std::vector<DrawnLine> lines = RandomLines();
  return lines;
}

const std::vector<PixelAddress>& Pixels() {
  static const std::vector<PixelAddress> pixels = PixelAddressesOf(Lines());
  return pixels;
}

// The counts are per iteration, and the library scales them by the iterations and divides by the
// time: 4,096 lines drawn 1,000 times in 0.1 s give about 41 M lines/s.
void CountWork(benchmark::State& state) {
  state.counters["lines"] = benchmark::Counter(static_cast<double>(Lines().size()),
                                               benchmark::Counter::kIsIterationInvariantRate);
  state.counters["pixels"] = benchmark::Counter(static_cast<double>(Pixels().size()),
                                                benchmark::Counter::kIsIterationInvariantRate);
}

void DrawLineOurs(benchmark::State& state) {
  const std::vector<DrawnLine>& lines = Lines();
  Screen screen;
  for (auto _ : state) {
    for (const DrawnLine& line : lines) {
      DrawLine(screen, line.x1, line.y1, line.x2, line.y2);
    }
    benchmark::DoNotOptimize(screen);
  }
  CountWork(state);
}

// Setting the lines' pixels one at a time from a list made beforehand.
void DrawLineFloor(benchmark::State& state) {
  Bitmap bitmap{};
  for (auto _ : state) {
    WriteEach(bitmap, Pixels());
    benchmark::DoNotOptimize(bitmap);
  }
  CountWork(state);
}

void DrawLineCairo(benchmark::State& state) {
  CairoLines cairo(CairoLines::Strokes::PerLine);
  for (auto _ : state) {
    cairo.Draw(Lines());
  }
  CountWork(state);
}

}  // namespace

// The figures table looks these three up by function name, so a renamed one loses its row there.
BENCHMARK(DrawLineOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLineFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLineCairo)->Unit(benchmark::kMicrosecond);

}  // namespace twig::bench
