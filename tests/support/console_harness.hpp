#pragma once

#include <string>
#include <string_view>

#include "console/console.hpp"
#include "support/row_text.hpp"
#include "support/scripted_headless.hpp"

namespace twig::testing {

// A console on a headless platform typing the given key script, with the clock at noon.
struct ConsoleHarness {
  explicit ConsoleHarness(std::string_view keys = "") : platform(keys), console(platform.Top()) {}

  const Screen& GetScreen() const { return console.GetScreen(); }

  // Row r of the grid as text, trailing blanks removed.
  std::string Row(int row) const {
    const std::string text = RowText(GetScreen(), row);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  CursorPlace Cursor() const { return GetScreen().Cursor(); }

  ScriptedHeadless platform;
  Console console;
};

}  // namespace twig::testing
