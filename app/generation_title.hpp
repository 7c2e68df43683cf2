#pragma once

#include "breeding/parent_choice_listener.hpp"
#include "platform/sdl/window_platform.hpp"

namespace twig {

// Tells the window the generation being bred whenever a parent is chosen, and passes the choice
// on to the next listener, if there is one.
class GenerationTitle final : public ParentChoiceListener {
 public:
  GenerationTitle(WindowPlatform& window, ParentChoiceListener* next);

  void ParentChosen(Integer individual, const GeneTable& genes) override;

 private:
  WindowPlatform& window_;
  ParentChoiceListener* next_;
  int generation_ = 1;
};

}  // namespace twig
