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

bool RowReads(const Screen& screen, int row, std::string_view prompt) {
  const std::string text = std::string(prompt) + std::string(kPromptEnd);
  for (int column = 1; column <= Screen::kColumns; ++column) {
    const auto at = static_cast<std::size_t>(column - 1);
    const std::uint8_t wanted =
        at < text.size() ? static_cast<std::uint8_t>(text[at]) : Screen::kBlank;
    if (screen.Cell(row, column) != wanted) {
      return false;
    }
  }
  return true;
}

// The grid column, 0 to 7 from the left, whose place holds the screen column x.
std::optional<int> GridColumnAt(int x) {
  constexpr int kLastColumn = kPlacesInARow - 1;
  if (x < 0 || x >= Screen::kWidth) {
    return std::nullopt;
  }
  const int stems_left = kFirstStemX - kGridPitch / 2;
  return std::clamp((x - stems_left) / kGridPitch, 0, kLastColumn);
}

// Whether the cursor's row holds one of the prompts, with the cursor just after it: nothing typed
// yet. Asked again after "Redo from start", a prompt stands on a later row.
bool AsksOneOf(const Screen& screen, std::initializer_list<std::string_view> prompts) {
  if (screen.Mode() != ScreenMode::Graphics) {
    return false;
  }
  return std::any_of(prompts.begin(), prompts.end(), [&screen](std::string_view prompt) {
    const int after = static_cast<int>(prompt.size() + kPromptEnd.size()) + 1;
    const CursorPlace cursor = screen.Cursor();
    return cursor.column == after && RowReads(screen, cursor.row, prompt);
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
  const std::optional<int> column = GridColumnAt(x);
  if (!column || y < kPromptRowBottom || y >= Screen::kHeight) {
    return std::nullopt;
  }
  const bool upper = y < kLowerRowTop;
  const int individual = *column + 1 + (upper ? 0 : kPlacesInARow);
  // Every individual drawn lights the foot of its stem; a place whose foot is dark holds none,
  // whatever a wide neighbour's branches reach into it.
  const Point foot = GridPlace(individual);
  if (!screen.Pixel(foot.x.Value(), foot.y.Value())) {
    return std::nullopt;
  }
  return individual;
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
