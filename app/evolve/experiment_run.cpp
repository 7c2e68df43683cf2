/*
 * Plays one run of one strategy as headless sessions and reports what was chosen and whether it
 * arrived. SingleStep goes through RunSingleStep, with a session for each generation; the others
 * breed all generations in one session. RunState carries the random generators and the places for
 * the kept text through the sessions of a run.
 */
#include "app/evolve/experiment_run.hpp"

#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/run/brood_rows.hpp"
#include "app/run/listener_pair.hpp"
#include "platform/headless/headless_platform.hpp"
#include "session/decorator_stack.hpp"
#include "session/exit_status.hpp"
#include "session/run_generator.hpp"
#include "session/run_session.hpp"
#include "session/seeded_clock.hpp"

namespace twig {

namespace {

struct RunState {
  RunGenerator clock;
  RunGenerator chooser;
  std::string* record;  // the session's keys, when kept
  std::string* broods;  // its brood rows, when kept
};

// One session from the title to its end, answered by the chooser.
std::vector<ChosenIndividual> RunOneSession(const ChooserPlan& plan, RunState& state) {
  HeadlessPlatform headless;
  AutomaticChooser chooser(headless, plan, state.chooser);
  SeededClock clock(chooser, state.clock);
  StackSettings settings;
  if (state.record != nullptr) {
    // Each session starts the record anew, so a single-step run keeps the keys of its last session
    // alone.
    state.record->clear();
    settings.record = [&state](std::string_view piece) { state.record->append(piece); };
  }
  // The layers are built from the inside out: platform, chooser, clock, then the stack the session
  // talks to. Each is made from the one before, so the order of these declarations matters.
  DecoratorStack stack(clock, std::move(settings));
  std::optional<BroodRows> broods;
  if (state.broods != nullptr) {
    // The newline is what BroodRowsOfRun later splits the rows at.
    broods.emplace([&state](const std::string& line) { state.broods->append(line + "\n"); });
  }
  ListenerPair listeners(&chooser, broods ? &*broods : nullptr);
  if (RunSession(stack.Top(), {{}, &listeners}) != kNormalEnd) {
    throw std::runtime_error("a session of the experiment did not end as its chooser answered");
  }
  if (broods) {
    broods->Finish();
  }
  return chooser.Chosen();
}

// Every generation a session of its own, whose random selection is the generation's one try.
void RunSingleStep(const ChooserPlan& plan, RunState& state, RunOutcome& outcome) {
  // A single-step draw breeds no brood worth keeping.
  state.broods = nullptr;
  for (int generation = 1; generation <= plan.generations && !outcome.arrived; ++generation) {
    // The session must have chosen at least one individual, as front() is not guarded. Its number
    // is replaced by the run's own count: draws at distances 7, 3 and 0 become generations 1, 2
    // and 3, and the loop stops there.
    ChosenIndividual drawn = RunOneSession(plan, state).front();
    drawn.generation = generation;
    outcome.arrived = drawn.distance == 0;
    outcome.chosen.push_back(drawn);
  }
}

}  // namespace

RunOutcome RunExperimentRun(const ExperimentPlan& plan, int run, Strategy strategy) {
  RunOutcome outcome;
  outcome.run = run;
  outcome.strategy = strategy;
  const ChooserPlan chooser_plan{strategy, plan.start, plan.generations, DistanceTo(plan.target)};
  // Both generators are set up from the seed and the run's number, each with a stream of its own.
  // Neither thread nor strategy enters, so a run can be repeated alone, and the strategies of one
  // run start from equal generators.
  RunState state{{plan.seed, static_cast<std::uint64_t>(run), RunGenerator::Stream::Clock},
                 {plan.seed, static_cast<std::uint64_t>(run), RunGenerator::Stream::Chooser},
                 plan.keep_records ? &outcome.record : nullptr,
                 plan.keep_broods ? &outcome.broods : nullptr};
  if (strategy == Strategy::SingleStep) {
    RunSingleStep(chooser_plan, state, outcome);
  } else {
    outcome.chosen = RunOneSession(chooser_plan, state);
    // Only the last generation counts: a distance of 0 passed earlier and left again is no
    // arrival. The test for empty guards back().
    outcome.arrived = !outcome.chosen.empty() && outcome.chosen.back().distance == 0;
  }
  return outcome;
}

}  // namespace twig
