#include "session/brood_pick.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "breeding/choose_parent.hpp"
#include "breeding/viewing_loop.hpp"
#include "console/console.hpp"
#include "drawing/draw_brood.hpp"

namespace twig {

namespace {

bool RowOneReads(const Screen& screen, std::string_view prompt) {
  const std::string text = std::string(prompt) + std::string(kPromptEnd);
  for (int column = 1; column <= Screen::kColumns; ++column) {
    const auto at = static_cast<std::size_t>(column - 1);
    const std::uint8_t wanted =
        at < text.size() ? static_cast<std::uint8_t>(text[at]) : Screen::kBlank;
    if (screen.Cell(1, column) != wanted) {
      return false;
    }
  }
  return true;
}

struct GridColumn {
  int index;  // 0 to 7, from the left
  int left;
  int right;  // just past the column
};

std::optional<GridColumn> GridColumnAt(int x) {
  constexpr int kLastColumn = kPlacesInARow - 1;
  if (x < 0 || x >= Screen::kWidth) {
    return std::nullopt;
  }
  const int stems_left = kFirstStemX - kGridPitch / 2;
  const int index = std::clamp((x - stems_left) / kGridPitch, 0, kLastColumn);
  const int left = index == 0 ? 0 : stems_left + kGridPitch * index;
  const int right = index == kLastColumn ? Screen::kWidth : stems_left + kGridPitch * (index + 1);
  return GridColumn{index, left, right};
}

// Whether row 1 holds one of the prompts, with the cursor just after it: nothing typed yet.
bool AsksOneOf(const Screen& screen, std::initializer_list<std::string_view> prompts) {
  if (screen.Mode() != ScreenMode::Graphics) {
    return false;
  }
  return std::any_of(prompts.begin(), prompts.end(), [&screen](std::string_view prompt) {
    const int after = static_cast<int>(prompt.size() + kPromptEnd.size()) + 1;
    return screen.Cursor() == CursorPlace{1, after} && RowOneReads(screen, prompt);
  });
}

bool AwaitsPick(const Screen& screen) {
  return AwaitsIndividual(screen) || AwaitsAloneAnswer(screen);
}

std::optional<int> PickableAt(const Screen& screen, int x, int y) {
  return AwaitsPick(screen) ? IndividualAt(screen, x, y) : std::nullopt;
}

}  // namespace

PickRule BroodPickRule() {
  return {AwaitsPick, PickableAt, IndividualAt,
          [](const Screen& screen, int x, int y, PickWay way) -> std::vector<Key> {
            const std::optional<int> individual = PickableAt(screen, x, y);
            if (!individual) {
              return {};
            }
            return AwaitsIndividual(screen) ? KeysOfPick(*individual)
                                            : KeysOfPickAtAloneQuestion(*individual, way);
          }};
}

bool AwaitsIndividual(const Screen& screen) {
  return AsksOneOf(screen, {kWhichOnePrompt, kChooseParentPrompt});
}

bool AwaitsAloneAnswer(const Screen& screen) { return AsksOneOf(screen, {kAloneQuestion}); }

std::vector<Key> KeysOfPickAtAloneQuestion(int individual, PickWay way) {
  std::vector<Key> keys = {
      {KeyCode::Character, static_cast<std::uint8_t>(way == PickWay::ViewAlone ? 'Y' : 'N')},
      {KeyCode::Enter}};
  const std::vector<Key> number = KeysOfPick(individual);
  keys.insert(keys.end(), number.begin(), number.end());
  return keys;
}

std::optional<int> IndividualAt(const Screen& screen, int x, int y) {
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

std::vector<Key> KeysOfPick(int individual) {
  std::vector<Key> keys;
  for (const char digit : std::to_string(individual)) {
    keys.push_back({KeyCode::Character, static_cast<std::uint8_t>(digit)});
  }
  keys.push_back({KeyCode::Enter});
  return keys;
}

}  // namespace twig
