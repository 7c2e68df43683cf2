#pragma once

#include "breeding/parent_choice_listener.hpp"
#include "platform/sdl/window_platform.hpp"

namespace twig {

// Tells the window the generation being bred whenever a generation's brood has been drawn, and
// passes every event on to the next listener, if there is one.
class GenerationTitle final : public ParentChoiceListener {
 public:
  GenerationTitle(WindowPlatform& window, ParentChoiceListener* next);

  void BroodDrawn(const GeneTable& genes, Integer n) override;
  void ParentChosen(Integer individual, const GeneTable& genes) override;

 private:
  WindowPlatform& window_;
  ParentChoiceListener* next_;
  int generation_ = 0;
};

}  // namespace twig
