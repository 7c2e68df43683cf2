#include "bench/cairo_lines.hpp"

#include "console/screen.hpp"

namespace twig::bench {

namespace {

constexpr double kPixelCentre = 0.5;

}  // namespace

CairoLines::CairoLines(Strokes strokes)
    : strokes_(strokes),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_A1, Screen::kWidth, Screen::kHeight)),
      cairo_(cairo_create(surface_)) {
  cairo_set_antialias(cairo_, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cairo_, 1.0);
  cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_SQUARE);
}

CairoLines::~CairoLines() {
  cairo_destroy(cairo_);
  cairo_surface_destroy(surface_);
}

void CairoLines::Draw(const std::vector<DrawnLine>& lines) {
  for (const DrawnLine& line : lines) {
    cairo_move_to(cairo_, line.x1.Value() + kPixelCentre, line.y1.Value() + kPixelCentre);
    cairo_line_to(cairo_, line.x2.Value() + kPixelCentre, line.y2.Value() + kPixelCentre);
    if (strokes_ == Strokes::PerLine) {
      cairo_stroke(cairo_);
    }
  }
  if (strokes_ == Strokes::OnePath) {
    cairo_stroke(cairo_);
  }
  cairo_surface_flush(surface_);
}

// A 1-bit surface packs pixels into 32-bit words in the machine's byte order, the first pixel in
// the lowest bit on this little-endian machine.
bool CairoLines::Lit(int x, int y) const {
  const unsigned char* row =
      cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  return ((row[x / 8] >> (x % 8)) & 1) != 0;
}

}  // namespace twig::bench
