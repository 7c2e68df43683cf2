#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/platform.hpp"
#include "console/screen.hpp"

namespace twig {

// The rule by which a click in the window or a tap on the page picks an individual: it types the
// individual's number and RETURN only while the program reads that number and nothing is typed.
// Defined here in full, as the window's module and the page each compile it into themselves.

// Whether the program is reading the number of an individual of the brood on the screen ("Which
// one do you want", or the choice of the parent) and nothing is typed on the line yet.
inline bool AwaitsIndividual(const Screen& screen) {
  constexpr std::array<std::string_view, 2> kIndividualPrompts = {
      "Which one do you want ? ",
      "Please enter the number of the biomorph you want ? ",
  };
  if (screen.Mode() != ScreenMode::Graphics) {
    return false;
  }
  const auto row_one_reads = [&screen](std::string_view text) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const auto at = static_cast<std::size_t>(column - 1);
      const std::uint8_t wanted =
          at < text.size() ? static_cast<std::uint8_t>(text[at]) : Screen::kBlank;
      if (screen.Cell(1, column) != wanted) {
        return false;
      }
    }
    return true;
  };
  for (const std::string_view prompt : kIndividualPrompts) {
    const CursorPlace after_prompt{1, static_cast<int>(prompt.size()) + 1};
    if (screen.Cursor() == after_prompt && row_one_reads(prompt)) {
      return true;
    }
  }
  return false;
}

// The individual whose place in the brood grid holds the screen pixel (x, y), if anything is
// drawn there. The upper grid row has the screen's upper half below the prompt row, the lower its
// lower half; each column is 80 pixels wide.
inline std::optional<int> IndividualAt(const Screen& screen, int x, int y) {
  constexpr int kPlaceWidth = 80;
  constexpr int kPlacesInARow = 8;
  constexpr int kPromptRowBottom = Screen::kCellSize;
  constexpr int kLowerRowTop = Screen::kHeight / 2;
  if (x < 0 || x >= Screen::kWidth || y < kPromptRowBottom || y >= Screen::kHeight) {
    return std::nullopt;
  }
  const int column = x / kPlaceWidth;
  const bool upper = y < kLowerRowTop;
  const int top = upper ? kPromptRowBottom : kLowerRowTop;
  const int bottom = upper ? kLowerRowTop : Screen::kHeight;
  for (int row = top; row < bottom; ++row) {
    for (int across = column * kPlaceWidth; across < (column + 1) * kPlaceWidth; ++across) {
      if (screen.Pixel(across, row)) {
        return column + 1 + (upper ? 0 : kPlacesInARow);
      }
    }
  }
  return std::nullopt;
}

// A pick is typed as the individual's number and RETURN, so that recording and replaying see
// only keys.
inline std::vector<Key> KeysOfPick(int individual) {
  std::vector<Key> keys;
  for (const char digit : std::to_string(individual)) {
    keys.push_back({KeyCode::Character, static_cast<std::uint8_t>(digit)});
  }
  keys.push_back({KeyCode::Enter});
  return keys;
}

}  // namespace twig
