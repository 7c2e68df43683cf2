#pragma once

#include <algorithm>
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

// The columns of the brood grid's places, each centred on its individual's stem, since a biomorph
// is mirrored about its stem: [80k + 10, 80k + 90) for column k, the first reaching the screen's
// left edge and the last its right edge.
struct GridColumn {
  int index;  // 0 to 7, from the left
  int left;
  int right;  // just past the column
};

inline std::optional<GridColumn> GridColumnAt(int x) {
  constexpr int kPlaceWidth = 80;
  constexpr int kFirstStem = 50;
  constexpr int kLastColumn = 7;
  if (x < 0 || x >= Screen::kWidth) {
    return std::nullopt;
  }
  const int stems_left = kFirstStem - kPlaceWidth / 2;
  const int index = std::clamp((x - stems_left) / kPlaceWidth, 0, kLastColumn);
  const int left = index == 0 ? 0 : stems_left + kPlaceWidth * index;
  const int right = index == kLastColumn ? Screen::kWidth : stems_left + kPlaceWidth * (index + 1);
  return GridColumn{index, left, right};
}

// The individual whose place in the brood grid holds the screen pixel (x, y), if anything is
// drawn there. The upper grid row has the screen's upper half below the prompt row, the lower its
// lower half.
inline std::optional<int> IndividualAt(const Screen& screen, int x, int y) {
  constexpr int kPlacesInARow = 8;
  constexpr int kPromptRowBottom = Screen::kCellSize;
  constexpr int kLowerRowTop = Screen::kHeight / 2;
  const std::optional<GridColumn> column = GridColumnAt(x);
  if (!column || y < kPromptRowBottom || y >= Screen::kHeight) {
    return std::nullopt;
  }
  const bool upper = y < kLowerRowTop;
  const int top = upper ? kPromptRowBottom : kLowerRowTop;
  const int bottom = upper ? kLowerRowTop : Screen::kHeight;
  for (int row = top; row < bottom; ++row) {
    for (int across = column->left; across < column->right; ++across) {
      if (screen.Pixel(across, row)) {
        return column->index + 1 + (upper ? 0 : kPlacesInARow);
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
