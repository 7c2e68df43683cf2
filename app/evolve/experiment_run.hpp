#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/evolve/target.hpp"
#include "session/automatic_chooser.hpp"

namespace twig {

// What every run of an experiment shares.
struct ExperimentPlan {
  Target target;
  std::optional<std::array<int, 8>> start;
  int generations = 0;
  std::uint64_t seed = 0;
  bool keep_records = false;
  bool keep_broods = false;
};

// One run of one strategy, as it came out.
struct RunOutcome {
  int run = 0;
  Strategy strategy = Strategy::Cumulative;
  std::vector<ChosenIndividual> chosen;  // one per generation
  bool arrived = false;                  // the last generation reached distance 0
  std::string record;                    // the session's keys file, when kept
  std::string broods;                    // rows "generation,individual,chosen,genes", when kept
};

// Runs one run of the experiment: headless sessions of the dialogue answered by the automatic
// chooser, on a clock drawn from the seed and the run's number. Throws std::runtime_error when a
// session does not end as the chooser answered it.
RunOutcome RunExperimentRun(const ExperimentPlan& plan, int run, Strategy strategy);

}  // namespace twig
