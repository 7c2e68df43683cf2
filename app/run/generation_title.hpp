#pragma once

#include <functional>

#include "breeding/parent_choice_listener.hpp"

namespace twig {

// Tells the window the generation being bred (from 1) whenever a generation's brood has been
// drawn, and passes every event on to the next listener, if there is one.
class GenerationTitle final : public ParentChoiceListener {
 public:
  GenerationTitle(std::function<void(int)> show_generation, ParentChoiceListener* next);

  void StartDrawn(const GeneTable& genes) override;
  void BroodDrawn(const GeneTable& genes, Integer n) override;
  void ParentAsked() override;
  void ParentChosen(Integer individual, const GeneTable& genes) override;

 private:
  std::function<void(int)> show_generation_;
  ParentChoiceListener* next_;
  int generation_ = 0;
};

}  // namespace twig
