#pragma once

#include <cairo.h>

#include <vector>

#include "console/console.hpp"

namespace twig::bench {

// cairo drawing lines aliased and one pixel wide on a 1-bit surface of the screen's size, square
// caps covering both end pixels as ours do: one stroke per line, its slowest use, or one path
// of all the lines stroked once.
class CairoLines {
 public:
  enum class Strokes : bool { PerLine, OnePath };

  explicit CairoLines(Strokes strokes);
  CairoLines(const CairoLines&) = delete;
  CairoLines& operator=(const CairoLines&) = delete;
  ~CairoLines();

  void Draw(const std::vector<DrawnLine>& lines);
  bool Lit(int x, int y) const;

 private:
  Strokes strokes_;
  cairo_surface_t* surface_;
  cairo_t* cairo_;
};

}  // namespace twig::bench
