#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "breeding/parent_choice_listener.hpp"
#include "platform/platform_decorator.hpp"
#include "session/run_generator.hpp"

namespace twig {

// How the automatic chooser picks a parent.
enum class Strategy : std::uint8_t {
  Cumulative,  // the offspring nearest the target; a tie goes to the lowest number
  SingleStep,  // no parent: a fresh random selection of genes at every try
  Drift,       // a uniformly random offspring, drawn from the run's own generator
};

// How far an individual (a row of the gene table) is from the target; 0 is the target.
using DistanceToTarget = std::function<int(const GeneTable& genes, Integer row)>;

// One generation as the chooser saw it: the individual that became the parent (for single-step,
// the genes that were drawn, as individual 0) and its genes 1 to 9.
struct ChosenIndividual {
  int generation = 0;  // from 1
  int distance = 0;
  int individual = 0;
  std::array<int, 9> genes{};
};

struct ChooserPlan {
  Strategy strategy = Strategy::Cumulative;
  std::optional<std::array<int, 8>> start;  // typed at the first question; else the defaults
  int generations = 0;                      // the most generations the run breeds
  DistanceToTarget distance;
};

// Answers the ordinary dialogue as a user at the keyboard would, with typed keys only, so that a
// recording of the session is an ordinary record. Cumulative and drift sessions breed from the
// starting genes, never look at an individual alone, choose one parent each generation and end
// at the parent question after the target is reached or the last generation; a single-step
// session asks for the random selection and ends at its first parent question.
class AutomaticChooser final : public PlatformDecorator, public ParentChoiceListener {
 public:
  // `chooser` is the run's own generator, drawn from by drift only.
  AutomaticChooser(Platform& inner, const ChooserPlan& plan, RunGenerator& chooser);

  // Throws SessionEnd when the dialogue asks for more than the chooser meant to answer.
  Key WaitForKey(const Screen& screen) override;
  void StartingGenesSet(const GeneTable& genes) override;
  void BroodDrawn(const GeneTable& genes, Integer n) override;
  void ParentAsked() override;
  void ParentChosen(Integer /*individual*/, const GeneTable& /*genes*/) override {}

  // The parents chosen, one per generation (for single-step, the one selection drawn).
  const std::vector<ChosenIndividual>& Chosen() const { return chosen_; }
  bool Arrived() const { return !chosen_.empty() && chosen_.back().distance == 0; }

 private:
  void Type(std::string_view line);
  ChosenIndividual Choose(const GeneTable& genes, Integer n);
  static ChosenIndividual Of(const GeneTable& genes, int individual, int distance);

  const ChooserPlan& plan_;
  RunGenerator& generator_;
  std::deque<Key> keys_;
  std::vector<ChosenIndividual> chosen_;
  std::optional<ChosenIndividual> pending_;  // the parent of the brood on the screen, if any
  int asked_ = 0;                            // parent questions so far
};

}  // namespace twig
