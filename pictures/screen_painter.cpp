/*
 * Each paint call clears the console and the kept lines before it draws, so that screen and lines
 * describe the same picture.
 */
#include "pictures/screen_painter.hpp"

#include "drawing/draw_brood.hpp"
#include "drawing/show_magnified.hpp"

namespace twig {

ScreenPainter::ScreenPainter(bool keep_lines) {
  if (keep_lines) {
    // The observer holds this object's address, so the painter must stay where it was built for as
    // long as its console may draw.
    console_.SetLineObserver([this](const DrawnLine& line) { lines_.push_back(line); });
  }
  console_.EnterGraphicsMode();
}

const Screen& ScreenPainter::PaintBrood(const GeneTable& genes, int n) {
  Clear();
  DrawBrood(console_, table_, genes, Integer(n));
  return console_.GetScreen();
}

const Screen& ScreenPainter::PaintMagnified(const GeneTable& genes, Integer individual,
                                            Single magnification) {
  Clear();
  DrawMagnified(console_, table_, genes, individual, magnification);
  return console_.GetScreen();
}

// Skips Clear, so the lines kept from the picture remain.
const Screen& ScreenPainter::Caption(std::string_view text) {
  console_.Locate(1, 1);
  console_.PrintText(text);
  return console_.GetScreen();
}

void ScreenPainter::Clear() {
  console_.ClearScreen();
  lines_.clear();
}

}  // namespace twig
