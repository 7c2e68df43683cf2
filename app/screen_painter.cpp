/*
 * Draws each brood on a cleared console screen, collecting its lines through an observer when
 * asked to.
 */
#include "app/brood_painter.hpp"

#include "drawing/draw_brood.hpp"

namespace twig {

BroodPainter::BroodPainter(bool keep_lines) {
  if (keep_lines) {
    console_.SetLineObserver([this](const DrawnLine& line) { lines_.push_back(line); });
  }
  console_.EnterGraphicsMode();
}

const Screen& BroodPainter::Paint(const GeneTable& genes, int n) {
  console_.ClearScreen();
  // Emptied before drawing, so Lines holds this brood alone.
  lines_.clear();
  DrawBrood(console_, table_, genes, Integer(n));
  return console_.GetScreen();
}

}  // namespace twig
