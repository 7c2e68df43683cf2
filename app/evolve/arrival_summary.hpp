#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "app/evolve/experiment_run.hpp"

namespace twig {

// How many runs of each strategy reached the target and the median number of generations they
// took: the lines evolve prints when it is done. It counts runs by their number of generations,
// so it stays small however many runs there are.
class ArrivalSummary {
 public:
  explicit ArrivalSummary(std::span<const Strategy> strategies);

  void Add(const RunOutcome& outcome);
  // "cumulative: 97 of 100 runs reached the target, the median in 104 generations"
  std::string Text() const;

 private:
  struct Counts {
    Strategy strategy;
    int runs = 0;
    std::map<int, int> arrivals;  // runs by the generation they arrived in
  };

  std::vector<Counts> counts_;
};

}  // namespace twig
