#pragma once

#include <string_view>

#include "formats/key_script.hpp"
#include "platform/fixed_clock.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/scripted_keys.hpp"

namespace twig::testing {

// The headless platform typing a key script with its clock stopped, stacked as the program
// stacks it for --headless --keys --clock.
struct ScriptedHeadless {
  explicit ScriptedHeadless(std::string_view keys, TimeOfDay time = {12, 0, 0, 0})
      : scripted(headless, ParseKeyScript(keys)), clock(scripted, time) {}

  Platform& Top() { return clock; }

  HeadlessPlatform headless;
  ScriptedKeys scripted;
  FixedClock clock;
};

}  // namespace twig::testing
