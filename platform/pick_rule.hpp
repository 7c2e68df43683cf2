#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "console/platform.hpp"
#include "console/screen.hpp"

namespace twig {

// How an individual is picked: a click or a tap makes it the next parent; a right click or a long
// press shows it alone first.
enum class PickWay : std::uint8_t { Choose, ViewAlone };

// What a click in the window or a tap on the page picks. The session decides it; the window and
// the page only ask.
struct PickRule {
  // Whether the screen stands at a question that a pick answers.
  std::function<bool(const Screen& screen)> awaits;
  // The individual a pick at the screen pixel (x, y) would pick; none where a pick does nothing.
  std::function<std::optional<int>(const Screen& screen, int x, int y)> individual_at;
  // The individual whose place holds the screen pixel (x, y), at any question.
  std::function<std::optional<int>(const Screen& screen, int x, int y)> place_at;
  // The keys a pick at the screen pixel (x, y) types; none where it picks nothing.
  std::function<std::vector<Key>(const Screen& screen, int x, int y, PickWay way)> keys_at;
};

}  // namespace twig
