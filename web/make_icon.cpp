// Writes the page's icon: a biomorph drawn by the program's own drawing code, its lines in the
// display's true proportions, centred on a dark square.
//   make_icon ICON.svg

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <sstream>
#include <vector>

#include "console/console.hpp"
#include "drawing/branch_table.hpp"
#include "drawing/gene_table.hpp"
#include "drawing/show_magnified.hpp"
#include "formats/whole_file.hpp"
#include "platform/headless/headless_platform.hpp"

namespace {

constexpr double kPixelShape = 2.4;  // a screen pixel's height over its width
constexpr double kMargin = 0.12;     // of the icon's side, on every side
constexpr std::array<int, 8> kIconGenes = {6, 6, 4, 3, 2, 60, 30, 12};
constexpr twig::Single kMagnification = 2;

std::vector<twig::DrawnLine> IconLines() {
  twig::HeadlessPlatform platform;
  twig::Console console(platform);
  std::vector<twig::DrawnLine> lines;
  console.SetLineObserver([&lines](const twig::DrawnLine& line) { lines.push_back(line); });
  twig::GeneTable genes;
  for (int gene = 1; gene <= 8; ++gene) {
    genes.Set(1, gene, kIconGenes[static_cast<std::size_t>(gene - 1)]);
  }
  twig::BranchTable table;
  twig::DrawMagnified(console, table, genes, 1, kMagnification);
  return lines;
}

// A line's end in the display's proportions: a screen pixel is 2.4 times taller than wide.
double DisplayY(twig::Integer y) { return y.Value() * kPixelShape; }

// The square, margin included, that the drawing stands centred in.
struct Square {
  double x = 0;
  double y = 0;
  double side = 0;
};

Square SquareAround(const std::vector<twig::DrawnLine>& lines) {
  double left = 1e9;
  double right = -1e9;
  double top = 1e9;
  double bottom = -1e9;
  for (const twig::DrawnLine& line : lines) {
    left = std::min({left, double(line.x1.Value()), double(line.x2.Value())});
    right = std::max({right, double(line.x1.Value()), double(line.x2.Value())});
    top = std::min({top, DisplayY(line.y1), DisplayY(line.y2)});
    bottom = std::max({bottom, DisplayY(line.y1), DisplayY(line.y2)});
  }
  const double side = std::max(right - left, bottom - top) / (1 - 2 * kMargin);
  return {(left + right - side) / 2, (top + bottom - side) / 2, side};
}

std::string IconSvg(const std::vector<twig::DrawnLine>& lines) {
  const Square square = SquareAround(lines);
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << square.x << ' ' << square.y
      << ' ' << square.side << ' ' << square.side << "\">\n<rect x=\"" << square.x << "\" y=\""
      << square.y << "\" width=\"" << square.side << "\" height=\"" << square.side << "\" rx=\""
      << square.side / 8 << "\" fill=\"#000000\"/>\n<g stroke=\"#ffffff\" stroke-width=\""
      << square.side / 64 << "\" stroke-linecap=\"round\" fill=\"none\">\n";
  for (const twig::DrawnLine& line : lines) {
    svg << "<line x1=\"" << line.x1.Value() << "\" y1=\"" << DisplayY(line.y1) << "\" x2=\""
        << line.x2.Value() << "\" y2=\"" << DisplayY(line.y2) << "\"/>\n";
  }
  svg << "</g>\n</svg>\n";
  return svg.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_icon ICON.svg\n", stderr);
    return 2;
  }
  try {
    twig::WriteWholeFile(argv[1], IconSvg(IconLines()), "icon");
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_icon: %s\n", error.what());
    return 1;
  }
}
