/*
 * Tallies run outcomes per strategy and words them as one line each, in the order the constructor
 * was given. Arrived runs are kept as counts by generation, from which Text derives both the total
 * and the median.
 */
#include "app/evolve/arrival_summary.hpp"

#include "app/evolve/evolve_arguments.hpp"

namespace twig {

namespace {

// The lower median of the arrived runs.
int MedianOf(const std::map<int, int>& arrivals, int arrived) {
  int seen = 0;
  for (const auto& [generation, runs] : arrivals) {
    seen += runs;
    // With two runs arriving in generation 3 and two in 5, seen is 2 at generation 3 and 4 >= 4
    // holds, so the median is 3.
    if (2 * seen >= arrived) {
      return generation;
    }
  }
  return 0;
}

}  // namespace

ArrivalSummary::ArrivalSummary(std::span<const Strategy> strategies) {
  for (const Strategy strategy : strategies) {
    counts_.push_back({strategy, 0, {}});
  }
}

void ArrivalSummary::Add(const RunOutcome& outcome) {
  for (Counts& counts : counts_) {
    if (counts.strategy == outcome.strategy) {
      ++counts.runs;
      // A run that did not arrive adds to runs alone, so the median covers successful runs only.
      if (outcome.arrived) {
        ++counts.arrivals[static_cast<int>(outcome.chosen.size())];
      }
    }
  }
}

std::string ArrivalSummary::Text() const {
  std::string text;
  for (const Counts& counts : counts_) {
    int arrived = 0;
    for (const auto& [generation, runs] : counts.arrivals) {
      arrived += runs;
    }
    text += std::string(StrategyName(counts.strategy)) + ": " + std::to_string(arrived) + " of " +
            std::to_string(counts.runs) + " runs reached the target";
    if (arrived > 0) {
      text +=
          ", the median in " + std::to_string(MedianOf(counts.arrivals, arrived)) + " generations";
    }
    text += "\n";
  }
  return text;
}

}  // namespace twig
