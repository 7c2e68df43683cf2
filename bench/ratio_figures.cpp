/*
 * Builds a table of speed ratios and prints it as Markdown. TableRows prepares pictures, write
 * lists and closures once, untimed, and RatioRow wraps each pair of sides in a Row;
 * PrintRatioFigures then calls every row's measure once per run and hands the filled rows to
 * PrintRow, which judges them. A ratio is the numerator's time over the denominator's, so in rows
 * with a target lower is better. Picture comparisons happen during preparation and reach the table
 * only as notes.
 */
#include "bench/ratio_figures.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/bresenham.hpp"
#include "bench/brood_drawer.hpp"
#include "bench/brood_lines.hpp"
#include "bench/cairo_lines.hpp"
#include "bench/d5760ee_brood.hpp"
#include "bench/heaviest_broods.hpp"
#include "bench/interleaved_ratio.hpp"
#include "bench/pixel_addresses.hpp"
#include "bench/random_lines.hpp"
#include "bench/screen_bitmap.hpp"
#include "bench/sdl_lines.hpp"
#include "console/draw_line.hpp"

namespace twig::bench {

namespace {

// The whole table is measured this many times, one run after another, and each ratio judged on
// the median of the runs' medians: the machine's load moves a single run's figures by more than
// the rounds' spread shows.
constexpr int kRuns = 3;

struct Target {
  double most;
};

// One row of the table: how to measure it once, and what each run measured.
struct Row {
  std::string label;
  std::optional<Target> target;
  std::string note;
  std::function<RatioSpread()> measure;
  std::vector<RatioSpread> runs;
};

using Side = std::function<void()>;

Row RatioRow(std::string label, std::optional<Target> target, std::string note, Side numerator,
             Side denominator) {
  // Nothing is timed here; the closure owns both sides, and runs stays empty until
  // PrintRatioFigures adds one entry per call of measure.
  return {std::move(label),
          target,
          std::move(note),
          [numerator = std::move(numerator), denominator = std::move(denominator)] {
            return InterleavedRatio(numerator, denominator);
          },
          {}};
}

// Each write ORs its bits into a bitmap of the screen's size, nothing else.
Side FloorOf(std::vector<PixelAddress> writes) {
  // The bitmap lives in the closure and is not cleared between calls: ORing the same bits again
  // does the same loads and stores whatever the byte holds. DoNotOptimize keeps the compiler from
  // dropping writes nobody reads.
  return [writes = std::move(writes), bitmap = Bitmap{}]() mutable {
    WriteEach(bitmap, writes);
    benchmark::DoNotOptimize(bitmap);
  };
}

// Each nonzero byte of a finished screen, written once.
std::vector<PixelAddress> LitBytesOf(const Screen& screen) {
  std::vector<PixelAddress> bytes;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int byte = 0; byte < Screen::kBytesPerRow; ++byte) {
      if (const std::uint8_t bits = screen.PixelRow(y)[byte]; bits != 0) {
        bytes.push_back({static_cast<std::uint16_t>(y * Screen::kBytesPerRow + byte), bits});
      }
    }
  }
  return bytes;
}

// Adds four rows that share one numerator, drawing the brood. The floors differ in what they
// write: each distinct pixel, each nonzero byte, or each line's bytes, where a byte touched by two
// lines counts twice.
void AddBroodRows(std::vector<Row>& rows, const std::string& name, const GeneTable& genes) {
  const Screen finished = DrawnBrood(genes);
  const std::vector<PixelAddress> distinct_pixels = LitPixelsOf(finished);
  const std::vector<PixelAddress> lit_bytes = LitBytesOf(finished);
  const std::vector<PixelAddress> byte_writes = ByteWritesOf(DistinctBroodLines(genes));
  // The brood is drawn again and again, so its shapes are kept between broods as a session's are.
  auto drawer = std::make_shared<BroodDrawer>(genes);
  // Copies of this Side share one drawer through the pointer, which also keeps it alive as long as
  // the rows.
  const Side brood = [drawer] { benchmark::DoNotOptimize(drawer->Draw()); };
  auto old = std::make_shared<d5760ee::BroodDrawer>(genes);
  rows.push_back(RatioRow("Brood " + name + " ÷ distinct-pixel floor", Target{3},
                          std::to_string(distinct_pixels.size()) + " distinct pixels", brood,
                          FloorOf(distinct_pixels)));
  rows.push_back(RatioRow(
      "Brood " + name + " ÷ lit-byte floor", std::nullopt,
      std::to_string(lit_bytes.size()) + " nonzero bytes of the finished screen, each written once",
      brood, FloorOf(lit_bytes)));
  rows.push_back(RatioRow("Brood " + name + " ÷ byte-merged floor", std::nullopt,
                          std::to_string(byte_writes.size()) + " byte writes of its distinct lines",
                          brood, FloorOf(byte_writes)));
  // Compared once, before any timing. The single memcmp from row 0 relies on the screen's rows
  // lying back to back in memory.
  const bool same = std::memcmp(old->Draw().PixelRow(0), finished.PixelRow(0),
                                Screen::kBytesPerRow * Screen::kHeight) == 0;
  rows.push_back(RatioRow("Brood " + name + " ÷ the brood of commit d5760ee", Target{0.25},
                          same ? "the same screen" : "SCREENS DIFFER", brood,
                          [old] { benchmark::DoNotOptimize(old->Draw()); }));
}

// The lines are copied into the closure because it outlives the set they come from, which
// TableRows destroys on return. The screen stays lit from call to call.
Side OursOn(const std::vector<DrawnLine>& lines) {
  return [lines, screen = Screen{}]() mutable {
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
  char note[128];
  // The percentage is taken of our lit pixels, not of the whole screen: 5 differing against 200
  // lit prints 2.5 %. It can pass 100 when the peer lights many pixels that ours leaves dark.
  std::snprintf(note, sizeof note, "same lines; %.1f %% of pixels differ (%d of our %d)",
                100.0 * differing / lit, differing, lit);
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

// Peer must offer Draw(lines) and Lit(x, y). It draws once up front so that its picture can be
// compared with ours. DrawLine is the denominator here, so a ratio of 4 means the peer takes four
// times as long.
template <typename Peer>
void AddPeerRow(std::vector<Row>& rows, const std::string& label, const Side& ours,
                const Screen& our_picture, std::shared_ptr<Peer> peer,
                const std::vector<DrawnLine>& lines) {
  peer->Draw(lines);
  const int differing =
      PixelsDifferingFrom(our_picture, [&peer](int x, int y) { return peer->Lit(x, y); });
  rows.push_back(RatioRow(
      label, std::nullopt, DifferenceNote(our_picture, differing),
      [peer, lines] { peer->Draw(lines); }, ours));
}

// byte_floor_target decides whether the byte-merged row is judged or only shown; peers decides
// whether the pixel-at-a-time and peer rows are added at all.
struct LineSet {
  std::string name;
  std::vector<DrawnLine> lines;
  bool byte_floor_target;
  bool peers;
};

void AddLineRows(std::vector<Row>& rows, const LineSet& set) {
  const std::vector<DrawnLine>& lines = set.lines;
  const Screen our_picture = OursOnce(lines);
  const Side ours = OursOn(lines);
  const std::string of = " (" + std::to_string(lines.size()) + " " + set.name + ")";
  rows.push_back(
      RatioRow("DrawLine ÷ textbook Bresenham" + of, Target{1.0},
               BresenhamIsBitIdentical(lines, our_picture) ? "bit-identical" : "PIXELS DIFFER",
               ours, [lines, bitmap = Bitmap{}]() mutable {
                 DrawBresenham(bitmap, lines);
                 benchmark::DoNotOptimize(bitmap);
               }));
  const std::vector<PixelAddress> byte_writes = ByteWritesOf(lines);
  rows.push_back(RatioRow("DrawLine ÷ byte-merged floor" + of,
                          set.byte_floor_target ? std::optional(Target{2.0}) : std::nullopt,
                          std::to_string(byte_writes.size()) + " byte writes", ours,
                          FloorOf(byte_writes)));
  if (!set.peers) {
    return;
  }
  const std::vector<PixelAddress> pixels = PixelAddressesOf(lines);
  rows.push_back(RatioRow("DrawLine ÷ pixel-at-a-time floor" + of, std::nullopt,
                          std::to_string(pixels.size()) + " pixel writes", ours, FloorOf(pixels)));
  AddPeerRow(rows, "SDL2 software renderer ÷ DrawLine" + of, ours, our_picture,
             std::make_shared<SdlLines>(), lines);
  AddPeerRow(rows, "cairo, a stroke per line ÷ DrawLine" + of, ours, our_picture,
             std::make_shared<CairoLines>(CairoLines::Strokes::PerLine), lines);
  AddPeerRow(rows, "cairo, one path ÷ DrawLine" + of, ours, our_picture,
             std::make_shared<CairoLines>(CairoLines::Strokes::OnePath), lines);
}

bool OnScreen(const DrawnLine& line) {
  const auto within = [](Integer value, int size) { return value >= 0 && value < size; };
  // Checking the two ends is enough: the screen is a rectangle, so a straight line between two
  // points inside it stays inside.
  return within(line.x1, Screen::kWidth) && within(line.x2, Screen::kWidth) &&
         within(line.y1, Screen::kHeight) && within(line.y2, Screen::kHeight);
}

// The random lines wholly on the screen that are flatter than a diagonal, or the others.
std::vector<DrawnLine> OnScreenLines(bool shallow) {
  std::vector<DrawnLine> lines;
  for (const DrawnLine& line : RandomLines()) {
    const int across = std::abs(line.x2.Value() - line.x1.Value());
    const int down = std::abs(line.y2.Value() - line.y1.Value());
    // A tie goes with the steep lines: 10 across and 10 down makes down < across false, so only
    // OnScreenLines(false) takes it. Together the two lists hold each on-screen line once.
    if (OnScreen(line) && (down < across) == shallow) {
      lines.push_back(line);
    }
  }
  return lines;
}

std::vector<Row> TableRows() {
  std::vector<Row> rows;
  for (const NamedGeneSet& set : kHeaviestBroods) {
    AddBroodRows(rows, std::string(set.name) + ", sixteen alike", BroodOf(set.genes));
    AddBroodRows(rows, std::string(set.name) + ", its mutants", MutantsOf(set.genes));
  }
  std::vector<LineSet> line_sets = {
      {"random lines", RandomLines(), true, true},
      {"shallow random lines on the screen", OnScreenLines(true), true, false},
      {"steep random lines on the screen", OnScreenLines(false), false, false},
  };
  for (const NamedGeneSet& set : kHeaviestBroods) {
    line_sets.push_back({std::string("lines of brood ") + set.name,
                         DistinctBroodLines(BroodOf(set.genes)), false,
                         set.name == kHeaviestBroods[1].name});
  }
  for (const LineSet& set : line_sets) {
    AddLineRows(rows, set);
  }
  return rows;
}

double LoadAverage() {
  double load = 0;
  // getloadavg returns how many samples it filled in; -1 stands for a figure the system did not
  // give.
  return getloadavg(&load, 1) == 1 ? load : -1;
}

void PrintRow(const Row& row) {
  // Sorts a copy, so the row keeps its run order. Medians of 1.1, 0.9 and 1.0 print 1.0 with
  // 0.9–1.1 across the runs; the inner span and the times come from that same middle run. At least
  // one run must be recorded.
  std::vector<RatioSpread> runs = row.runs;
  std::sort(runs.begin(), runs.end(), [](const RatioSpread& one, const RatioSpread& other) {
    return one.median < other.median;
  });
  const RatioSpread& middle = runs[runs.size() / 2];
  std::printf("| %s | %.3f | %.3f–%.3f | %.3f–%.3f | %.1f µs / %.1f µs |", row.label.c_str(),
              middle.median, runs.front().median, runs.back().median, middle.low, middle.high,
              middle.numerator_seconds * 1e6, middle.denominator_seconds * 1e6);
  // The cell is opened by the print above and closed by the one below, so without a target it
  // stays empty and the columns still match.
  if (row.target) {
    std::printf(" ≤ %g: %s", row.target->most,
                middle.median <= row.target->most ? "met" : "MISSED");
  }
  std::printf(" | %s |\n", row.note.c_str());
}

}  // namespace

void PrintRatioFigures() {
  PinToThisProcessor();
  const double load_before = LoadAverage();
  std::vector<Row> rows = TableRows();
  // Runs are the outer loop, so a row's repeats lie a whole table apart and a short burst of load
  // is unlikely to hit all of them. Progress goes to stderr, leaving stdout to the table.
  for (int run = 1; run <= kRuns; ++run) {
    std::fprintf(stderr, "ratio table, run %d of %d\n", run, kRuns);
    for (Row& row : rows) {
      row.runs.push_back(row.measure());
    }
  }
  std::printf(
      "\nLoad average over a minute: %.1f before the ratios, %.1f after, on %u processors.\n",
      load_before, LoadAverage(), std::thread::hardware_concurrency());
  std::printf(
      "\n| Ratio, interleaved | Median of %d runs' medians | Across the runs | Within the middle "
      "run (10–90 %%) | Times | Target | |\n|---|---|---|---|---|---|---|\n",
      kRuns);
  for (const Row& row : rows) {
    PrintRow(row);
  }
  std::fflush(stdout);
}

}  // namespace twig::bench
