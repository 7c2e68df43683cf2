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

std::string IconSvg(const std::vector<twig::DrawnLine>& lines) {
  double left = 1e9;
  double right = -1e9;
  double top = 1e9;
  double bottom = -1e9;
  for (const twig::DrawnLine& line : lines) {
    left = std::min({left, double(line.x1.Value()), double(line.x2.Value())});
    right = std::max({right, double(line.x1.Value()), double(line.x2.Value())});
    top = std::min({top, line.y1.Value() * kPixelShape, line.y2.Value() * kPixelShape});
    bottom = std::max({bottom, line.y1.Value() * kPixelShape, line.y2.Value() * kPixelShape});
  }
  const double drawn = std::max(right - left, bottom - top);
  const double side = drawn / (1 - 2 * kMargin);
  const double x0 = (left + right - side) / 2;
  const double y0 = (top + bottom - side) / 2;
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << x0 << ' ' << y0 << ' ' << side
      << ' ' << side << "\">\n<rect x=\"" << x0 << "\" y=\"" << y0 << "\" width=\"" << side
      << "\" height=\"" << side << "\" rx=\"" << side / 8 << "\" fill=\"#000000\"/>\n"
      << "<g stroke=\"#ffffff\" stroke-width=\"" << side / 64
      << "\" stroke-linecap=\"round\" fill=\"none\">\n";
  for (const twig::DrawnLine& line : lines) {
    svg << "<line x1=\"" << line.x1.Value() << "\" y1=\"" << line.y1.Value() * kPixelShape
        << "\" x2=\"" << line.x2.Value() << "\" y2=\"" << line.y2.Value() * kPixelShape << "\"/>\n";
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
