#pragma once

#include <string>
#include <string_view>

#include "console/console.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/key_script.hpp"
#include "support/row_text.hpp"

namespace twig::testing {

// A console on a headless platform typing the given key script, with the clock at noon.
struct ConsoleHarness {
  explicit ConsoleHarness(std::string_view keys = "")
      : platform(ParseKeyScript(keys), TimeOfDay{12, 0, 0, 0}, std::nullopt), console(platform) {}

  const Screen& GetScreen() const { return console.GetScreen(); }

  // Row r of the grid as text, trailing blanks removed.
  std::string Row(int row) const {
    const std::string text = RowText(GetScreen(), row);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  CursorPlace Cursor() const { return GetScreen().Cursor(); }

  HeadlessPlatform platform;
  Console console;
};

}  // namespace twig::testing
