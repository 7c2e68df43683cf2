#pragma once

#include <functional>
#include <vector>

#include "console/platform.hpp"
#include "console/screen.hpp"

namespace twig {

// What a click in the window or a tap on the page picks. The session decides it; the window and
// the page only ask.
struct PickRule {
  // Whether the screen stands at a question that a pick answers.
  std::function<bool(const Screen& screen)> awaits;
  // The keys a click at the screen pixel (x, y) types; none where it picks nothing.
  std::function<std::vector<Key>(const Screen& screen, int x, int y)> keys_at;
};

}  // namespace twig
