#pragma once

#include <functional>

#include "breeding/parent_choice_listener.hpp"
#include "platform/brood_genes.hpp"

namespace twig {

// Keeps what the biomorphs on the screen are, and the generation being bred, and tells the front
// end whenever that changes; passes every event on to the next listener, if there is one.
class BroodOnScreen final : public ParentChoiceListener {
 public:
  BroodOnScreen(std::function<void(const BroodGenes&)> show, ParentChoiceListener* next);

  void StartingGenesSet(const GeneTable& genes) override;
  void StartDrawn(const GeneTable& genes) override;
  void BroodDrawn(const GeneTable& genes, Integer n) override;
  void ParentAsked() override;
  void AloneShown(Integer k) override;
  void AloneClosed() override;
  void ParentChosen(Integer individual, const GeneTable& genes) override;

 private:
  void KeepRowsBefore(const GeneTable& genes);

  std::function<void(const BroodGenes&)> show_;
  ParentChoiceListener* next_;
  BroodGenes brood_;
};

// Row `row` of the table, genes 1 to 9.
GeneSet RowOf(const GeneTable& genes, Integer row);

}  // namespace twig
