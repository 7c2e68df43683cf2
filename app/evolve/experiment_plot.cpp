/*
 * Gathers the outcomes of an experiment into one row of counts per strategy and draws them as an
 * SVG or PNG picture. Add does the counting; Write picks a canvas by the path's ending and passes
 * it to Draw, which puts the legend on top and the rows below it. Both formats go through the same
 * drawing code, so a change to the layout reaches both. All positions are in pixels with y growing
 * downwards.
 */
#include "app/evolve/experiment_plot.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/cli/output_format.hpp"
#include "app/evolve/evolve_arguments.hpp"
#include "formats/png_file.hpp"
#include "formats/whole_file.hpp"

namespace twig {

namespace {

constexpr double kLegendHeight = 40;
constexpr double kRowHeight = 250;
constexpr double kPanelTop = 40;  // within a row, below its title
constexpr double kPanelHeight = 160;
constexpr double kDistanceLeft = 80;
constexpr double kDistanceRight = 560;
constexpr double kArrivalLeft = 650;
constexpr double kArrivalRight = 870;

constexpr int kBlack = 0;
constexpr int kBandGrey = 215;
constexpr int kRunGrey = 90;
constexpr double kRunOpacity = 0.15;
constexpr int kBarGrey = 120;

// Maps values to pixels along one direction. `from` may be greater than `to`, which is how the y
// axes grow upwards: in a panel from 240 to 80 with largest 8, the value 2 lies at 240 - 160 * 2 /
// 8 = 200. A largest of 0 puts every value at `from` instead of dividing by it.
struct Axis {
  double from;  // pixels
  double to;
  double largest;  // the value at `to`; 0 is at `from`

  double At(double value) const { return from + (to - from) * (largest > 0 ? value / largest : 0); }
};

// Expects y.from to be the bottom of the panel: the x axis and its labels hang from there. The
// largest y value is printed without its fraction.
void DrawAxes(PlotCanvas& canvas, const Axis& x, const Axis& y, const std::string& x_label,
              const std::string& y_label, const std::string& x_largest) {
  canvas.Line({{x.from, y.from}, {x.to, y.from}}, kBlack, 1, 1);
  canvas.Line({{x.from, y.from}, {x.from, y.to}}, kBlack, 1, 1);
  canvas.Text({x.from, y.from + 14}, "0", Anchor::Middle);
  canvas.Text({x.to, y.from + 14}, x_largest, Anchor::Middle);
  canvas.Text({(x.from + x.to) / 2, y.from + 28}, x_label, Anchor::Middle);
  canvas.Text({x.from - 6, y.from + 4}, "0", Anchor::End);
  canvas.Text({x.from - 6, y.to + 4}, std::to_string(static_cast<long long>(y.largest)),
              Anchor::End);
  canvas.Text({x.from, y.to - 10}, y_label, Anchor::Start);
}

void DrawLegend(PlotCanvas& canvas) {
  constexpr double kY = 24;
  canvas.Line({{20, kY - 4}, {50, kY - 4}}, kBlack, 2, 1);
  canvas.Text({58, kY}, "median", Anchor::Start);
  canvas.Fill({{150, kY - 9}, {180, kY - 9}, {180, kY + 1}, {150, kY + 1}}, kBandGrey);
  canvas.Text({188, kY}, "10-90 % of runs", Anchor::Start);
  // Drawn at 0.5 where the panels use kRunOpacity, so this single stroke is darker than one run's
  // line there.
  canvas.Line({{330, kY - 4}, {360, kY - 4}}, kRunGrey, 1, 0.5);
  canvas.Text({368, kY}, "one run", Anchor::Start);
  canvas.Fill({{460, kY - 9}, {470, kY - 9}, {470, kY + 1}, {460, kY + 1}}, kBarGrey);
  canvas.Text({478, kY}, "runs that reached the target", Anchor::Start);
}

}  // namespace

ExperimentPlot::ExperimentPlot(std::span<const Strategy> strategies, int generations)
    : generations_(generations) {
  for (const Strategy strategy : strategies) {
    // The values follow the order of Row's fields, so a new field must be added here in its place.
    // `largest` starts at 1, which keeps the distance axis from having no length in values when
    // each distance is 0.
    rows_.push_back({strategy, 0, 1, std::vector<DistanceCounts>(generations), {}, {}, 0, 0});
  }
}

// Two strategies give 40 + 2 * 250 = 540 pixels, with the rows starting at 40 and 290 in Draw.
int ExperimentPlot::Height() const {
  return static_cast<int>(kLegendHeight + kRowHeight * static_cast<double>(rows_.size()));
}

// A run that reached the target stays there: its distance after the end is 0.
void ExperimentPlot::Add(const RunOutcome& outcome) {
  for (Row& row : rows_) {
    if (row.strategy != outcome.strategy) {
      continue;
    }
    ++row.runs;
    for (int generation = 1; generation <= generations_; ++generation) {
      // An outcome may hold fewer generations than the plot. With 200 generations and distances 5,
      // 2, 0, generations 4 to 200 are counted as 0, so each column holds all runs and the
      // percentiles of different generations can be compared.
      const bool bred = std::cmp_less_equal(generation, outcome.chosen.size());
      const std::int32_t distance = bred ? outcome.chosen[generation - 1].distance : 0;
      row.distances[generation - 1].Add(distance);
      row.largest = std::max(row.largest, distance);
    }
    // The first runs added are the ones drawn, so the order of the Add calls decides which lines
    // appear. A line ends with the last generation bred and is not continued along 0.
    if (std::cmp_less(row.drawn.size(), kRunsDrawn)) {
      std::vector<std::int32_t>& line = row.drawn.emplace_back();
      for (const ChosenIndividual& chosen : outcome.chosen) {
        line.push_back(chosen.distance);
      }
    }
    if (outcome.arrived) {
      const int took = static_cast<int>(outcome.chosen.size());
      // Sorts the run into one of 20 equal bins. With 200 generations, 1 to 10 go to bin 0, since
      // 9 * 20 / 200 is 0, 11 goes to bin 1 and 200 to bin 19. The minimum keeps the index inside
      // the array should a run be longer than the plot.
      ++row.arrivals[std::min(kBins - 1, (took - 1) * kBins / generations_)];
      ++row.arrived;
    } else {
      ++row.never;
    }
  }
}

void ExperimentPlot::Draw(PlotCanvas& canvas) const {
  DrawLegend(canvas);
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    DrawRow(canvas, rows_[index], kLegendHeight + kRowHeight * static_cast<double>(index));
  }
}

void ExperimentPlot::DrawRow(PlotCanvas& canvas, const Row& row, double top) const {
  canvas.Text({kDistanceLeft, top + 12},
              std::string(StrategyName(row.strategy)) + ": " + std::to_string(row.arrived) +
                  " of " + std::to_string(row.runs) + " runs reached the target",
              Anchor::Start);
  DrawDistances(canvas, row, top);
  DrawArrivals(canvas, row, top);
}

// Draws from back to front: the grey band, the faint runs, the median and at last the axes.
// Another order would let the band cover the lines.
void ExperimentPlot::DrawDistances(PlotCanvas& canvas, const Row& row, double top) const {
  const Axis x{kDistanceLeft, kDistanceRight, static_cast<double>(generations_)};
  const Axis y{top + kPanelTop + kPanelHeight, top + kPanelTop, static_cast<double>(row.largest)};
  std::vector<PlotCanvas::Point> low;
  std::vector<PlotCanvas::Point> high;
  std::vector<PlotCanvas::Point> median;
  // Generation 1 lies one step right of the axis, as 0 is at its left end: with 200 generations it
  // is at 80 + 480 / 200 = 82.4. A row without runs adds no points, so no percentile is asked of
  // empty counts.
  for (int generation = 1; generation <= generations_ && row.runs > 0; ++generation) {
    const DistanceCounts& column = row.distances[generation - 1];
    low.emplace_back(x.At(generation), y.At(column.Percentile(0.1)));
    high.emplace_back(x.At(generation), y.At(column.Percentile(0.9)));
    median.emplace_back(x.At(generation), y.At(column.Percentile(0.5)));
  }
  std::vector<PlotCanvas::Point> band(low);
  // The upper edge is added backwards so that the outline runs out along the low values and home
  // along the high ones. In forward order the polygon would cross itself.
  band.insert(band.end(), high.rbegin(), high.rend());
  if (!band.empty()) {
    canvas.Fill(band, kBandGrey);
  }
  for (const auto& run : row.drawn) {
    std::vector<PlotCanvas::Point> line;
    for (std::size_t generation = 1; generation <= run.size(); ++generation) {
      line.emplace_back(x.At(static_cast<double>(generation)), y.At(run[generation - 1]));
    }
    canvas.Line(line, kRunGrey, 1, kRunOpacity);
  }
  canvas.Line(median, kBlack, 2, 1);
  DrawAxes(canvas, x, y, "generation", "distance to the target", std::to_string(generations_));
}

void ExperimentPlot::DrawArrivals(PlotCanvas& canvas, const Row& row, double top) const {
  const std::array<int, kBins>& counts = row.arrivals;
  // The bar of the runs that never arrived shares the scale of the others, so its count takes part
  // in the maximum. The 1 keeps the scale above 0 when there are no runs.
  const int largest = std::max({1, row.never, *std::max_element(counts.begin(), counts.end())});
  // The bar of those that never arrived stands apart, right of the generations.
  constexpr double kNeverGap = 44;
  // Room for 20 bins and the bar apart: (220 - 44) / 21 is about 8.38 pixels. The bins then end
  // near 817.6, and the last bar reaches from 861.6 to exactly kArrivalRight.
  const double bar = (kArrivalRight - kArrivalLeft - kNeverGap) / (kBins + 1);
  const Axis x{kArrivalLeft, kArrivalLeft + bar * kBins, static_cast<double>(generations_)};
  const Axis y{top + kPanelTop + kPanelHeight, top + kPanelTop, static_cast<double>(largest)};
  // One pixel is left free on either side, so neighbouring bars stand two apart. A count of 0
  // draws nothing.
  const auto draw_bar = [&](double left, int count) {
    if (count > 0) {
      canvas.Fill({{left + 1, y.from},
                   {left + bar - 1, y.from},
                   {left + bar - 1, y.At(count)},
                   {left + 1, y.At(count)}},
                  kBarGrey);
    }
  };
  for (int bin = 0; bin < kBins; ++bin) {
    draw_bar(x.from + bar * bin, counts[bin]);
  }
  const double never_left = x.to + kNeverGap;
  // This bar needs a base line of its own, since the x axis ends at the last bin.
  canvas.Line({{never_left, y.from}, {never_left + bar, y.from}}, kBlack, 1, 1);
  draw_bar(never_left, row.never);
  canvas.Text({never_left + bar / 2, y.from + 14}, "never", Anchor::Middle);
  canvas.Text({never_left + bar / 2, y.At(row.never) - 4}, std::to_string(row.never),
              Anchor::Middle);
  DrawAxes(canvas, x, y, "generations to the target", "runs", std::to_string(generations_));
}

// Every ending but .svg, in whatever case, is written as PNG, so other endings must have been
// refused before.
void ExperimentPlot::Write(const std::filesystem::path& path) const {
  if (LowerCaseExtension(path) == ".svg") {
    SvgCanvas canvas(kWidth, Height());
    Draw(canvas);
    WriteWholeFile(path, canvas.Finished(), "SVG file");
    return;
  }
  RasterCanvas canvas(kWidth, Height());
  Draw(canvas);
  WriteGreyPng(path, canvas.Width(), canvas.Height(), canvas.Grey());
}

}  // namespace twig
