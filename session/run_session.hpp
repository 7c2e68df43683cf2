#pragma once

#include <functional>

#include "breeding/parent_choice_listener.hpp"
#include "console/platform.hpp"

namespace twig {

struct SessionOutputs {
  // Given the screen as it last stood, before the switch back (the --screenshot).
  std::function<void(const Screen&)> last_screen;
  ParentChoiceListener* lineage = nullptr;
};

// Runs the program once on a platform, from the title to the switch back to the text screen;
// returns the exit status.
int RunSession(Platform& platform, const SessionOutputs& outputs);

}  // namespace twig
