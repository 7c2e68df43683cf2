/*
 * Works out from the screen alone whether a number is being asked for, and which individual a
 * pixel belongs to. The first test reads the prompt back from the screen's top row and checks the
 * cursor; the second compares the pixel with the stems that GridPlace gives.
 */
#include "web/brood_pick.hpp"

#include <array>
#include <string_view>

#include "drawing/draw_brood.hpp"

namespace twig {

namespace {

constexpr std::array<std::string_view, 2> kNumberPrompts = {
    "Which one do you want ? ", "Please enter the number of the biomorph you want ? "};
constexpr int kPlaceHalfWidth = 40;
constexpr int kPlacesPerRow = 8;
constexpr int kLowerRowTop = 100;

// Screen rows and columns count from 1, text offsets from 0.
bool RowStartsWith(const Screen& screen, std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (screen.Cell(1, static_cast<int>(at) + 1) != static_cast<std::uint8_t>(text[at])) {
      return false;
    }
  }
  return true;
}

bool RowBlankFrom(const Screen& screen, int column) {
  for (; column <= Screen::kColumns; ++column) {
    if (screen.Cell(1, column) != ' ') {
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsPickingIndividual(const Screen& screen) {
  if (screen.Mode() != ScreenMode::Graphics || screen.Cursor().row != 1) {
    return false;
  }
  for (const std::string_view prompt : kNumberPrompts) {
    // The first prompt has 24 characters, so its answer starts at column 25. A typed digit moves
    // the cursor on and ends the match.
    const int answer_column = static_cast<int>(prompt.size()) + 1;
    if (screen.Cursor().column == answer_column && RowStartsWith(screen, prompt) &&
        RowBlankFrom(screen, answer_column)) {
      return true;
    }
  }
  return false;
}

std::optional<int> IndividualAt(int x, int y) {
  if (y < 0 || y >= Screen::kHeight) {
    return std::nullopt;
  }
  // Individuals 1 to 8 stand in the upper row, 9 to 16 in the lower.
  const int first = y < kLowerRowTop ? 1 : kPlacesPerRow + 1;
  for (int individual = first; individual < first + kPlacesPerRow; ++individual) {
    const int stem_x = GridPlace(individual).x.Value();
    // The range is half open, so places 80 pixels apart never share a pixel: a stem at 100 holds
    // 60 to 139.
    if (x >= stem_x - kPlaceHalfWidth && x < stem_x + kPlaceHalfWidth && x < Screen::kWidth) {
      return individual;
    }
  }
  return std::nullopt;
}

}  // namespace twig
