/*
 * Finds out from the screen alone whether a brood number is being asked for, and which number a
 * pixel stands for. AwaitsIndividual compares the first row and the cursor with the known prompts;
 * IndividualAt turns a pixel into a grid place and gives its number only if something is drawn
 * there. The two share no state, and IndividualAt does not check that a prompt is showing.
 */
#include "platform/sdl/brood_picking.hpp"

#include <array>
#include <string_view>

namespace twig {

namespace {

constexpr std::array<std::string_view, 2> kIndividualPrompts = {
    "Which one do you want ? ",
    "Please enter the number of the biomorph you want ? ",
};
constexpr int kPlaceWidth = 80;
constexpr int kGridRows = 2;
constexpr int kPlacesInARow = 8;
constexpr int kPromptRowBottom = Screen::kCellSize;
constexpr int kLowerRowTop = Screen::kHeight / 2;

bool RowOneReads(const Screen& screen, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (screen.Cell(1, static_cast<int>(i) + 1) != static_cast<std::uint8_t>(text[i])) {
      return false;
    }
  }
  for (int column = static_cast<int>(text.size()) + 1; column <= Screen::kColumns; ++column) {
    if (screen.Cell(1, column) != Screen::kBlank) {
      return false;
    }
  }
  return true;
}

bool AnythingDrawn(const Screen& screen, const PixelArea& area) {
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (screen.Pixel(x, y)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool AwaitsIndividual(const Screen& screen) {
  if (screen.Mode() != ScreenMode::Graphics) {
    return false;
  }
  for (const std::string_view prompt : kIndividualPrompts) {
    // The cursor must stand right behind the prompt, so that even a typed space, which leaves the
    // row looking the same, rules it out: the first prompt has 24 characters and needs column 25.
    const CursorPlace after_prompt{1, static_cast<int>(prompt.size()) + 1};
    if (screen.Cursor() == after_prompt && RowOneReads(screen, prompt)) {
      return true;
    }
  }
  return false;
}

std::optional<int> IndividualAt(const Screen& screen, PixelPoint pixel) {
  if (pixel.x < 0 || pixel.x >= Screen::kWidth || pixel.y < kPromptRowBottom ||
      pixel.y >= Screen::kHeight) {
    return std::nullopt;
  }
  const int column = pixel.x / kPlaceWidth;
  const bool upper = pixel.y < kLowerRowTop;
  const PixelArea place = upper ? PixelArea{column * kPlaceWidth, kPromptRowBottom, kPlaceWidth,
                                            kLowerRowTop - kPromptRowBottom}
                                : PixelArea{column * kPlaceWidth, kLowerRowTop, kPlaceWidth,
                                            Screen::kHeight - kLowerRowTop};
  if (!AnythingDrawn(screen, place)) {
    return std::nullopt;
  }
  // Numbers count from 1 along the upper row, then the lower: x = 170 gives column 2, so 3 above
  // and 2 + 1 + 8 = 11 below.
  return column + 1 + (upper ? 0 : kPlacesInARow * (kGridRows - 1));
}

}  // namespace twig
