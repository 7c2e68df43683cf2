#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "app/evolve/experiment_run.hpp"
#include "app/evolve/plot_canvas.hpp"

namespace twig {

// The experiment's plot, one row of two panels per strategy: the distance by generation (every run
// a faint line, the median a dark one over the band from the 10th to the 90th percentile), and a
// histogram of the generations the runs took to reach the target, with those that never did in a
// bar of their own. It keeps one distance per run per generation.
class ExperimentPlot {
 public:
  ExperimentPlot(std::span<const Strategy> strategies, int generations);

  void Add(const RunOutcome& outcome);
  void Draw(PlotCanvas& canvas) const;
  // .svg or .png, by the path's ending, written whole.
  void Write(const std::filesystem::path& path) const;

  static constexpr int kWidth = 900;
  int Height() const;

 private:
  struct Row {
    Strategy strategy;
    std::vector<std::vector<std::int32_t>> distances;  // per run, per generation from 1
    std::vector<int> arrivals;                         // the generation each arriving run took
    int never = 0;
  };

  void DrawRow(PlotCanvas& canvas, const Row& row, double top) const;
  void DrawDistances(PlotCanvas& canvas, const Row& row, double top) const;
  void DrawArrivals(PlotCanvas& canvas, const Row& row, double top) const;

  int generations_;
  std::vector<Row> rows_;
};

}  // namespace twig
