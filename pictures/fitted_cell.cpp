#include "pictures/fitted_cell.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "console/answer_parsing.hpp"
#include "drawing/magnification_fits.hpp"
#include "drawing/show_magnified.hpp"
#include "pictures/screen_painter.hpp"

namespace twig {

namespace {

// Magnifications of three significant digits, from 0.00100 to 999, counted from the smallest.
constexpr int kDigitSteps = 900;
constexpr int kDecades = 6;
constexpr int kSmallestDecade = -3;

std::string MagnificationText(int index) {
  const int digits = 100 + index % kDigitSteps;
  const int decade = kSmallestDecade + index / kDigitSteps;  // digits × 10^(decade - 2)
  std::string text = std::to_string(digits);
  if (decade >= 2) {
    return text;
  }
  if (decade >= 0) {
    return text.insert(static_cast<std::size_t>(decade) + 1, ".");
  }
  return "0." + std::string(static_cast<std::size_t>(-decade - 1), '0') + text;
}

// The magnified view's prompt reads the text to this value.
Single ValueOf(const std::string& text) { return ParseSingleAnswer(text).value; }

struct Extent {
  int left = std::numeric_limits<int>::max();
  int right = std::numeric_limits<int>::min();
  int top = std::numeric_limits<int>::max();
  int bottom = std::numeric_limits<int>::min();

  void Take(Integer x, Integer y) {
    left = std::min(left, static_cast<int>(x.Value()));
    right = std::max(right, static_cast<int>(x.Value()));
    top = std::min(top, static_cast<int>(y.Value()));
    bottom = std::max(bottom, static_cast<int>(y.Value()));
  }
};

constexpr int kCellLeft = kMagnifiedBase.x.Value() - FittedCell::kWidth / 2;

class CellFitter {
 public:
  CellFitter(const GeneTable& genes, Integer individual) : genes_(genes), individual_(individual) {}

  // The cell's top when the drawing at this magnification fits one, otherwise -1.
  int TopIfFits(Single magnification) {
    if (!MagnificationFits(genes_, individual_, magnification)) {
      return -1;
    }
    painter_.PaintMagnified(genes_, individual_, magnification);
    Extent extent;
    for (const DrawnLine& line : painter_.Lines()) {
      extent.Take(line.x1, line.y1);
      extent.Take(line.x2, line.y2);
    }
    const int height = extent.bottom - extent.top + 1;
    if (extent.left < kCellLeft || extent.right >= kCellLeft + FittedCell::kWidth ||
        height > FittedCell::kHeight || extent.top < 0 || extent.bottom >= Screen::kHeight) {
      return -1;
    }
    // Centred in height, and never past the screen's edge.
    return std::clamp(extent.top - (FittedCell::kHeight - height) / 2, 0,
                      Screen::kHeight - FittedCell::kHeight);
  }

 private:
  const GeneTable& genes_;
  Integer individual_;
  ScreenPainter painter_{true};
};

}  // namespace

FittedCell FitIntoCell(const GeneTable& genes, Integer individual) {
  CellFitter fitter(genes, individual);
  // The drawing grows with the magnification, so the largest that fits is found by halving; at
  // 0 every line is the stem's base, which always fits.
  int fitting = -1;
  int too_large = kDigitSteps * kDecades;
  while (too_large - fitting > 1) {
    const int middle = fitting + (too_large - fitting) / 2;
    (fitter.TopIfFits(ValueOf(MagnificationText(middle))) >= 0 ? fitting : too_large) = middle;
  }
  FittedCell cell;
  cell.magnification_text = fitting < 0 ? "0" : MagnificationText(fitting);
  cell.magnification = ValueOf(cell.magnification_text);
  cell.left = kCellLeft;
  cell.top = std::max(0, fitter.TopIfFits(cell.magnification));
  return cell;
}

}  // namespace twig
