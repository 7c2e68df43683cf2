#include "app/render/largest_magnification.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>

#include "drawing/magnification_fits.hpp"
#include "pictures/screen_painter.hpp"

namespace twig {

namespace {

constexpr Integer kIndividual = 1;
constexpr int kCaptionBottom = 8;  // the first pixel row below the top text row

// Positive single-precision values are ordered as their bit patterns are. Zero always fits;
// infinity never counts.
Single LargestFitting(const std::function<bool(Single)>& fits) {
  std::uint32_t fitting = 0;
  auto too_large = std::bit_cast<std::uint32_t>(std::numeric_limits<Single>::infinity());
  while (too_large - fitting > 1) {
    const std::uint32_t middle = fitting + (too_large - fitting) / 2;
    (fits(std::bit_cast<Single>(middle)) ? fitting : too_large) = middle;
  }
  return std::bit_cast<Single>(fitting);
}

bool OnScreen(Integer x, Integer y) {
  return x >= 0 && x < Screen::kWidth && y >= kCaptionBottom && y < Screen::kHeight;
}

}  // namespace

Single LargestMagnificationOnScreen(const std::vector<GeneTable>& tables) {
  ScreenPainter painter(true);
  const auto drawn_on_screen = [&painter](const GeneTable& genes, Single magnification) {
    if (!MagnificationFits(genes, kIndividual, magnification)) {
      return false;
    }
    painter.PaintMagnified(genes, kIndividual, magnification);
    const std::vector<DrawnLine>& lines = painter.Lines();
    return std::all_of(lines.begin(), lines.end(), [](const DrawnLine& line) {
      return OnScreen(line.x1, line.y1) && OnScreen(line.x2, line.y2);
    });
  };
  return LargestFitting([&tables, &drawn_on_screen](Single magnification) {
    return std::all_of(tables.begin(), tables.end(), [&](const GeneTable& genes) {
      return drawn_on_screen(genes, magnification);
    });
  });
}

}  // namespace twig
