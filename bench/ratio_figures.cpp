#include "bench/ratio_figures.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/bresenham.hpp"
#include "bench/brood_drawer.hpp"
#include "bench/brood_lines.hpp"
#include "bench/cairo_lines.hpp"
#include "bench/heaviest_broods.hpp"
#include "bench/interleaved_ratio.hpp"
#include "bench/pixel_addresses.hpp"
#include "bench/random_lines.hpp"
#include "bench/reference_brood.hpp"
#include "bench/screen_bitmap.hpp"
#include "bench/sdl_lines.hpp"
#include "console/draw_line.hpp"

namespace twig::bench {

namespace {

struct Target {
  double most;
};

void PrintRow(const std::string& label, const RatioSpread& ratio, std::optional<Target> target,
              const std::string& note = "") {
  std::printf("| %s | %.3f | %.3f–%.3f | %.1f µs / %.1f µs |", label.c_str(), ratio.median,
              ratio.low, ratio.high, ratio.numerator_seconds * 1e6,
              ratio.denominator_seconds * 1e6);
  if (target) {
    std::printf(" ≤ %g: %s", target->most, ratio.median <= target->most ? "met" : "MISSED");
  }
  std::printf(" | %s |\n", note.c_str());
  std::fflush(stdout);
}

std::function<void()> FloorOf(const std::vector<PixelAddress>& writes) {
  return [&writes, bitmap = Bitmap{}]() mutable {
    WriteEach(bitmap, writes);
    benchmark::DoNotOptimize(bitmap);
  };
}

void PrintBroodRatios() {
  for (const NamedGeneSet& set : kHeaviestBroods) {
    const GeneTable genes = BroodOf(set.genes);
    const std::vector<PixelAddress> distinct_pixels = LitPixelsOf(DrawnBrood(genes));
    const std::vector<PixelAddress> byte_writes = ByteWritesOf(DistinctBroodLines(genes));
    BroodDrawer drawer(genes);
    const std::function<void()> brood = [&drawer] { benchmark::DoNotOptimize(drawer.Draw()); };
    const std::function<void()> reference = [&drawer] {
      benchmark::DoNotOptimize(drawer.DrawBy(DrawReferenceBrood));
    };
    const std::string name = set.name;
    PrintRow("Brood " + name + " ÷ distinct-pixel floor",
             InterleavedRatio(brood, FloorOf(distinct_pixels)), Target{6},
             std::to_string(distinct_pixels.size()) + " distinct pixels");
    PrintRow("Brood " + name + " ÷ byte-merged floor",
             InterleavedRatio(brood, FloorOf(byte_writes)), std::nullopt,
             std::to_string(byte_writes.size()) + " byte writes of its distinct lines");
    PrintRow("Brood " + name + " ÷ the brood as drawn before", InterleavedRatio(brood, reference),
             Target{0.25});
  }
}

std::function<void()> OursOn(const std::vector<DrawnLine>& lines) {
  return [&lines, screen = Screen{}]() mutable {
    for (const DrawnLine& line : lines) {
      DrawLine(screen, line.x1, line.y1, line.x2, line.y2);
    }
    benchmark::DoNotOptimize(screen);
  };
}

Screen OursOnce(const std::vector<DrawnLine>& lines) {
  Screen screen;
  for (const DrawnLine& line : lines) {
    DrawLine(screen, line.x1, line.y1, line.x2, line.y2);
  }
  return screen;
}

std::string DifferenceNote(const Screen& ours, int differing) {
  int lit = 0;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      lit += ours.Pixel(x, y) ? 1 : 0;
    }
  }
  char note[96];
  std::snprintf(note, sizeof note, "its pixels differ from ours at %d, %.1f %% of our %d",
                differing, 100.0 * differing / lit, lit);
  return note;
}

bool BresenhamIsBitIdentical(const std::vector<DrawnLine>& lines, const Screen& ours) {
  Bitmap bitmap{};
  DrawBresenham(bitmap, lines);
  for (int y = 0; y < Screen::kHeight; ++y) {
    if (std::memcmp(ours.PixelRow(y), &bitmap[static_cast<std::size_t>(y * Screen::kBytesPerRow)],
                    Screen::kBytesPerRow) != 0) {
      return false;
    }
  }
  return true;
}

void PrintPeerRatio(const std::string& label, const std::function<void()>& ours,
                    const Screen& our_picture, auto& peer, const std::vector<DrawnLine>& lines) {
  peer.Draw(lines);
  const int differing =
      PixelsDifferingFrom(our_picture, [&peer](int x, int y) { return peer.Lit(x, y); });
  PrintRow(label, InterleavedRatio([&] { peer.Draw(lines); }, ours), std::nullopt,
           DifferenceNote(our_picture, differing));
}

void PrintLineRatios(const std::string& name, const std::vector<DrawnLine>& lines,
                     bool byte_floor_target) {
  const std::vector<PixelAddress> pixels = PixelAddressesOf(lines);
  const std::vector<PixelAddress> byte_writes = ByteWritesOf(lines);
  const Screen our_picture = OursOnce(lines);
  const std::function<void()> ours = OursOn(lines);
  const std::string of = " (" + std::to_string(lines.size()) + " " + name + ")";
  PrintRow("DrawLine ÷ textbook Bresenham" + of,
           InterleavedRatio(ours,
                            [&lines, bitmap = Bitmap{}]() mutable {
                              DrawBresenham(bitmap, lines);
                              benchmark::DoNotOptimize(bitmap);
                            }),
           Target{1.0},
           BresenhamIsBitIdentical(lines, our_picture) ? "bit-identical" : "PIXELS DIFFER");
  PrintRow("DrawLine ÷ byte-merged floor" + of, InterleavedRatio(ours, FloorOf(byte_writes)),
           byte_floor_target ? std::optional(Target{2.0}) : std::nullopt,
           std::to_string(byte_writes.size()) + " byte writes");
  PrintRow("DrawLine ÷ pixel-at-a-time floor" + of, InterleavedRatio(ours, FloorOf(pixels)),
           std::nullopt, std::to_string(pixels.size()) + " pixel writes");
  SdlLines sdl;
  PrintPeerRatio("SDL2 software renderer ÷ DrawLine" + of, ours, our_picture, sdl, lines);
  CairoLines per_line(CairoLines::Strokes::PerLine);
  PrintPeerRatio("cairo, a stroke per line ÷ DrawLine" + of, ours, our_picture, per_line, lines);
  CairoLines one_path(CairoLines::Strokes::OnePath);
  PrintPeerRatio("cairo, one path ÷ DrawLine" + of, ours, our_picture, one_path, lines);
}

}  // namespace

void PrintRatioFigures() {
  PinToThisProcessor();
  std::printf(
      "\n| Ratio, interleaved | Median | Spread (10–90 %%) | Times | Target | |\n"
      "|---|---|---|---|---|---|\n");
  PrintBroodRatios();
  PrintLineRatios("random lines", RandomLines(), true);
  for (const NamedGeneSet& set : {kHeaviestBroods[0], kHeaviestBroods[1]}) {
    PrintLineRatios(std::string("lines of brood ") + set.name,
                    DistinctBroodLines(BroodOf(set.genes)), false);
  }
}

}  // namespace twig::bench
