#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "app/evolve/distance_counts.hpp"
#include "app/evolve/experiment_run.hpp"
#include "app/evolve/plot_canvas.hpp"

namespace twig {

// The experiment's plot, one row of two panels per strategy: the distance by generation (every run
// a faint line, the median a dark one over the band from the 10th to the 90th percentile), and a
// histogram of the generations the runs took to reach the target, with those that never did in a
// bar of their own. It keeps counts of the runs by distance and generation and the lines of the
// first kRunsDrawn runs of each strategy, so that what it holds stays the same however many runs
// there are; more faint lines would only add grey.
class ExperimentPlot {
 public:
  ExperimentPlot(std::span<const Strategy> strategies, int generations);

  void Add(const RunOutcome& outcome);
  void Draw(PlotCanvas& canvas) const;
  // .svg or .png, by the path's ending, written whole.
  void Write(const std::filesystem::path& path) const;

  static constexpr int kWidth = 900;
  static constexpr int kRunsDrawn = 100;
  static constexpr int kBins = 20;
  int Height() const;

 private:
  struct Row {
    Strategy strategy;
    int runs = 0;
    std::int32_t largest = 1;                      // distance
    std::vector<DistanceCounts> distances;         // per generation from 1
    std::vector<std::vector<std::int32_t>> drawn;  // per run drawn, per generation from 1
    std::array<int, kBins> arrivals{};             // runs by the generations they took
    int arrived = 0;
    int never = 0;
  };

  void DrawRow(PlotCanvas& canvas, const Row& row, double top) const;
  void DrawDistances(PlotCanvas& canvas, const Row& row, double top) const;
  void DrawArrivals(PlotCanvas& canvas, const Row& row, double top) const;

  int generations_;
  std::vector<Row> rows_;
};

}  // namespace twig
