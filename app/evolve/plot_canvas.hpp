#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace twig {

// Where a text stands against its point: its start, its middle or its end.
enum class Anchor : std::uint8_t { Start, Middle, End };

// A drawing surface for the experiment's plot, in pixels from the top left, grey levels from 0
// (black) to 255 (white). The same drawing becomes SVG text or a grey raster for PNG.
class PlotCanvas {
 public:
  using Point = std::pair<double, double>;

  PlotCanvas() = default;
  PlotCanvas(const PlotCanvas&) = delete;
  PlotCanvas& operator=(const PlotCanvas&) = delete;
  virtual ~PlotCanvas() = default;

  // A polyline `width` pixels wide; `opacity` below 1 lets what is under it show through.
  virtual void Line(const std::vector<Point>& points, int grey, double width, double opacity) = 0;
  // A filled polygon.
  virtual void Fill(const std::vector<Point>& outline, int grey) = 0;
  // One line of text in 8-pixel-high letters, its baseline's left, middle or right at the point.
  virtual void Text(Point at, std::string_view text, Anchor anchor) = 0;
};

// The canvas as an SVG document of the given size, in user units of one pixel.
class SvgCanvas final : public PlotCanvas {
 public:
  SvgCanvas(int width, int height);
  void Line(const std::vector<Point>& points, int grey, double width, double opacity) override;
  void Fill(const std::vector<Point>& outline, int grey) override;
  void Text(Point at, std::string_view text, Anchor anchor) override;
  // The document, closed.
  std::string Finished() const { return text_ + "</svg>\n"; }

 private:
  std::string text_;
};

// The canvas as grey pixels on white, with the program's 8 × 8 letters.
class RasterCanvas final : public PlotCanvas {
 public:
  RasterCanvas(int width, int height);
  void Line(const std::vector<Point>& points, int grey, double width, double opacity) override;
  void Fill(const std::vector<Point>& outline, int grey) override;
  void Text(Point at, std::string_view text, Anchor anchor) override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Grey() const { return grey_; }

 private:
  void Darken(int x, int y, int grey, double opacity);

  int width_;
  int height_;
  std::vector<std::uint8_t> grey_;
};

}  // namespace twig
