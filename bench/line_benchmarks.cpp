#include <benchmark/benchmark.h>
#include <cairo.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/pixel_addresses.hpp"
#include "bench/random_lines.hpp"
#include "console/draw_line.hpp"
#include "console/screen.hpp"

namespace twig::bench {

namespace {

const std::vector<DrawnLine>& Lines() {
  static const std::vector<DrawnLine> lines = RandomLines();
  return lines;
}

const std::vector<PixelAddress>& Pixels() {
  static const std::vector<PixelAddress> pixels = PixelAddressesOf(Lines());
  return pixels;
}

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

// No line drawing can be faster than setting its pixels from a list made beforehand.
void DrawLineFloor(benchmark::State& state) {
  const std::vector<PixelAddress>& pixels = Pixels();
  std::array<std::uint8_t, Screen::kBytesPerRow * Screen::kHeight> bitmap{};
  for (auto _ : state) {
    for (const PixelAddress pixel : pixels) {
      bitmap[pixel.byte] |= pixel.mask;
    }
    benchmark::DoNotOptimize(bitmap);
  }
  CountWork(state);
}

struct CairoDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// Cairo strokes each line, one call per line as ours is, aliased and one pixel wide on a 1-bit
// surface; square caps cover both end pixels as ours does.
void DrawLineCairo(benchmark::State& state) {
  const std::vector<DrawnLine>& lines = Lines();
  const std::unique_ptr<cairo_surface_t, CairoDeleter> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A1, Screen::kWidth, Screen::kHeight));
  const std::unique_ptr<cairo_t, CairoDeleter> context(cairo_create(surface.get()));
  cairo_t* cairo = context.get();
  cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cairo, 1.0);
  cairo_set_line_cap(cairo, CAIRO_LINE_CAP_SQUARE);
  constexpr double kPixelCentre = 0.5;
  for (auto _ : state) {
    for (const DrawnLine& line : lines) {
      cairo_move_to(cairo, line.x1.Value() + kPixelCentre, line.y1.Value() + kPixelCentre);
      cairo_line_to(cairo, line.x2.Value() + kPixelCentre, line.y2.Value() + kPixelCentre);
      cairo_stroke(cairo);
    }
    cairo_surface_flush(surface.get());
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface.get()));
  }
  CountWork(state);
}

}  // namespace

BENCHMARK(DrawLineOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLineFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLineCairo)->Unit(benchmark::kMicrosecond);

}  // namespace twig::bench
