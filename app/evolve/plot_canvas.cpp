/*
 * Draws lines, filled polygons and text on two surfaces behind one interface. SvgCanvas appends
 * one element per call to a growing document, which Finished closes without changing the stored
 * text. RasterCanvas breaks each shape into pixels and sends them all through Darken, which clips
 * at the edges, so the shapes themselves may reach outside the canvas.
 */
#include "app/evolve/plot_canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "console/font8x8.hpp"

namespace twig {

namespace {

constexpr int kWhite = 255;
constexpr int kGlyphSize = 8;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The same two hex digits three times: 128 gives #808080. The grey must lie within 0 to 255 to
// fill exactly two digits.
std::string Colour(int grey) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", grey, grey, grey);
  return text;
}

std::string PointList(const std::vector<PlotCanvas::Point>& points) {
  std::string list;
  for (const auto& [x, y] : points) {
    // The points (1, 2) and (3.5, 4) give "1.0,2.0 3.5,4.0".
    list += (list.empty() ? "" : " ") + Number(x) + "," + Number(y);
  }
  return list;
}

// Enough for text between tags, where Text puts it; inside an attribute, quotes would need
// escaping as well.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '&') {
      out += "&amp;";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

SvgCanvas::SvgCanvas(int width, int height)
    : text_(
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
          "width=\"" +
          std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
          std::to_string(width) + " " + std::to_string(height) +
          "\" font-family=\"monospace\" font-size=\"11\">\n<rect width=\"100%\" height=\"100%\" "
          "fill=\"#ffffff\"/>\n") {}

void SvgCanvas::Line(const std::vector<Point>& points, int grey, double width, double opacity) {
  text_ += "<polyline fill=\"none\" stroke=\"" + Colour(grey) + "\" stroke-width=\"" +
           Number(width) + "\"" +
           (opacity < 1 ? " stroke-opacity=\"" + Number(opacity) + "\"" : std::string()) +
           " points=\"" + PointList(points) + "\"/>\n";
}

void SvgCanvas::Fill(const std::vector<Point>& outline, int grey) {
  text_ += "<polygon fill=\"" + Colour(grey) + "\" points=\"" + PointList(outline) + "\"/>\n";
}

void SvgCanvas::Text(Point at, std::string_view text, Anchor anchor) {
  // Indexed by the value of Anchor, so the words must keep the order of the enum.
  constexpr std::string_view kAnchors[] = {"start", "middle", "end"};
  text_ += "<text x=\"" + Number(at.first) + "\" y=\"" + Number(at.second) + "\" text-anchor=\"" +
           std::string(kAnchors[static_cast<int>(anchor)]) + "\">" + Escaped(text) + "</text>\n";
}

RasterCanvas::RasterCanvas(int width, int height)
    : width_(width), height_(height), grey_(static_cast<std::size_t>(width) * height, kWhite) {}

// Blends the grey into the pixel but keeps the darker of old and new, so a lighter shape over a
// darker one leaves it as it was.
void RasterCanvas::Darken(int x, int y, int grey, double opacity) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return;
  }
  std::uint8_t& pixel = grey_[static_cast<std::size_t>(y) * width_ + x];
  // Black at opacity 0.5 turns white 255 into 127.5, rounded to 128; a second pass gives 64.
  const double mixed = pixel + (grey - pixel) * opacity;
  pixel = static_cast<std::uint8_t>(std::min<double>(pixel, std::round(mixed)));
}

void RasterCanvas::Line(const std::vector<Point>& points, int grey, double width, double opacity) {
  // At least one pixel, so that a width of 0.4, which rounds to 0, still shows.
  const int thickness = std::max(1, static_cast<int>(std::lround(width)));
  for (std::size_t segment = 1; segment < points.size(); ++segment) {
    const auto [x1, y1] = points[segment - 1];
    const auto [x2, y2] = points[segment];
    // One step per pixel along the longer axis leaves no gaps: (0, 0) to (10, 4) takes 10 steps.
    // Two equal points still get one step, which keeps the division below from being by zero.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::max(std::abs(x2 - x1), std::abs(y2 - y1)))));
    // The last point of a segment is the first of the next: a faint line is darkened once there.
    const int last = segment + 1 == points.size() ? steps : steps - 1;
    for (int step = 0; step <= last; ++step) {
      const double t = static_cast<double>(step) / steps;
      const int x = static_cast<int>(std::lround(x1 + (x2 - x1) * t));
      const int y = static_cast<int>(std::lround(y1 + (y2 - y1) * t));
      for (int dy = 0; dy < thickness; ++dy) {
        for (int dx = 0; dx < thickness; ++dx) {
          // Centres the square pen on the point: thickness 3 covers offsets -1 to 1, thickness 2
          // covers -1 and 0.
          Darken(x + dx - thickness / 2, y + dy - thickness / 2, grey, opacity);
        }
      }
    }
  }
}

// Even-odd filling, row by row, through pixel centres.
void RasterCanvas::Fill(const std::vector<Point>& outline, int grey) {
  for (int y = 0; y < height_; ++y) {
    const double centre = y + 0.5;
    std::vector<double> crossings;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const auto [xa, ya] = outline[i];
      const auto [xb, yb] = outline[(i + 1) % outline.size()];
      // Counting a point on the centre line as above it makes a corner there count once where the
      // outline passes through. Level edges never qualify, so yb - ya is not zero, and a closed
      // outline always gives an even number of crossings.
      if ((ya <= centre) != (yb <= centre)) {
        crossings.push_back(xa + (centre - ya) / (yb - ya) * (xb - xa));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Takes the pixels whose centres lie between the two crossings: 2.3 to 5.5 fills x from 2 to
      // 5, with centres 2.5 to 5.5.
      for (int x = static_cast<int>(std::ceil(crossings[i] - 0.5)); x + 0.5 <= crossings[i + 1];
           ++x) {
        Darken(x, y, grey, 1);
      }
    }
  }
}

void RasterCanvas::Text(Point at, std::string_view text, Anchor anchor) {
  // Each byte takes one 8-pixel cell, so 5 bytes are 40 pixels wide and Middle starts 20 to the
  // left of the point.
  const int length = static_cast<int>(text.size()) * kGlyphSize;
  int left = static_cast<int>(std::lround(at.first));
  if (anchor == Anchor::Middle) {
    left -= length / 2;
  } else if (anchor == Anchor::End) {
    left -= length;
  }
  // Puts the last glyph row on the baseline: y 20 gives rows 13 to 20.
  const int top = static_cast<int>(std::lround(at.second)) - kGlyphSize + 1;
  for (std::size_t index = 0; index < text.size(); ++index) {
    // Made unsigned first, as char may be signed and bytes above 127 would then be negative.
    const auto character = static_cast<std::uint8_t>(text[index]);
    for (int line = 0; line < kGlyphSize; ++line) {
      for (int column = 0; column < kGlyphSize; ++column) {
        if (GlyphPixelLit(character, line, column)) {
          Darken(left + static_cast<int>(index) * kGlyphSize + column, top + line, 0, 1);
        }
      }
    }
  }
}

}  // namespace twig
