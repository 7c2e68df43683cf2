#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "breeding/parent_choice_listener.hpp"

namespace twig {

// Every individual of every brood as CSV lines: the generation (from 1), the individual, 1 when
// it was chosen as the parent and 0 when not, and its genes 1 to 9 as the brood was drawn. A
// generation's lines are handed on when its parent is chosen, or by Finish for the brood at which
// the run ended.
class BroodRows final : public ParentChoiceListener {
 public:
  static constexpr std::string_view kHeader =
      "generation,individual,chosen,gene1,gene2,gene3,gene4,gene5,gene6,gene7,gene8,gene9";

  using Writer = std::function<void(const std::string& line)>;
  explicit BroodRows(Writer write) : write_(std::move(write)) {}

  // Generations are counted from here; a brood of a run before that waits for its parent is
  // dropped.
  void StartingGenesSet(const GeneTable& genes) override;
  void BroodDrawn(const GeneTable& genes, Integer n) override;
  void ParentChosen(Integer individual, const GeneTable& genes) override;
  // The brood still waiting for its parent, none of it chosen.
  void Finish();

 private:
  void WriteBrood(int chosen);

  Writer write_;
  GeneTable brood_;
  int n_ = 0;
  int generation_ = 0;
};

}  // namespace twig
