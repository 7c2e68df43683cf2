#include "app/history/fossil_record_svg.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/history/fossil_record_layout.hpp"
#include "app/render/screen_painter.hpp"
#include "console/font8x8.hpp"
#include "formats/svg_file.hpp"

namespace twig {

namespace {

using Layout = FossilRecordLayout;

std::string Number(int value) { return std::to_string(value); }

// Every glyph is drawn once, as a path of its lit pixels, and used wherever it stands.
std::string GlyphDefinitions(const std::set<std::uint8_t>& characters) {
  std::string defs = "<defs>\n";
  for (const std::uint8_t character : characters) {
    defs += "<path id=\"c" + Number(character) + "\" d=\"";
    for (int line = 0; line < Layout::kGlyphSize; ++line) {
      for (int column = 0; column < Layout::kGlyphSize; ++column) {
        if (GlyphPixelLit(character, line, column)) {
          defs += "M" + Number(column) + " " + Number(line) + "h1v1h-1z";
        }
      }
    }
    defs += "\"/>\n";
  }
  return defs + "</defs>\n";
}

std::string Text(Layout::Place at, std::string_view text) {
  std::string uses;
  for (std::size_t character = 0; character < text.size(); ++character) {
    uses += "<use href=\"#c" + Number(static_cast<std::uint8_t>(text[character])) + "\" x=\"" +
            Number(at.x + static_cast<int>(character) * Layout::kGlyphSize) + "\" y=\"" +
            Number(at.y) + "\"/>\n";
  }
  return uses;
}

bool Touches(const DrawnLine& line, Layout::Place cell) {
  // A line is a pixel wide and reaches half a pixel past its ends.
  const int left = std::min(line.x1.Value(), line.x2.Value());
  const int right = std::max(line.x1.Value(), line.x2.Value());
  const int top = std::min(line.y1.Value(), line.y2.Value());
  const int bottom = std::max(line.y1.Value(), line.y2.Value());
  return right >= cell.x && left < cell.x + Layout::kCellWidth && bottom >= cell.y &&
         top < cell.y + Layout::kCellHeight;
}

// One move and one line of a path: each line keeps its own square caps, as a line element would,
// in a third of the text.
void AppendLine(std::string& path, const DrawnLine& line) {
  path += 'M';
  path += Number(line.x1.Value());
  path += ' ';
  path += Number(line.y1.Value());
  path += 'L';
  path += Number(line.x2.Value());
  path += ' ';
  path += Number(line.y2.Value());
}

std::string GenesTitle(const GeneTable& genes, int individual) {
  std::string title = "<title>individual " + Number(individual) + ":";
  for (Integer gene = 1; gene <= 8; ++gene) {
    title += (gene == 1 ? " " : ", ") + Number(genes.Get(individual, gene).Value());
  }
  return title + "</title>\n";
}

// The cell is a window onto the brood screen, in the screen's own coordinates.
std::string Cell(const BredGeneration& bred, const std::vector<DrawnLine>& lines, int individual,
                 Layout::Place in_record) {
  const Layout::Place on_screen = Layout::CellOnScreen(individual);
  std::string cell = "<g>\n" + GenesTitle(bred.genes, individual + 1) + "<svg x=\"" +
                     Number(in_record.x) + "\" y=\"" + Number(in_record.y) + "\" width=\"" +
                     Number(Layout::kCellWidth) + "\" height=\"" + Number(Layout::kCellHeight) +
                     "\" viewBox=\"" + Number(on_screen.x) + " " + Number(on_screen.y) + " " +
                     Number(Layout::kCellWidth) + " " + Number(Layout::kCellHeight) + "\">\n" +
                     "<rect x=\"" + Number(on_screen.x) + "\" y=\"" + Number(on_screen.y) +
                     "\" width=\"100%\" height=\"100%\" fill=\"white\"/>\n" +
                     "<path class=\"lines\" transform=\"translate(0.5 0.5)\" d=\"";
  for (const DrawnLine& line : lines) {
    if (Touches(line, on_screen)) {
      AppendLine(cell, line);
    }
  }
  return cell + "\"/>\n</svg>\n</g>\n";
}

std::string Frame(Layout::Place cell) {
  // Through the middle of the pixels that frame the cell in the picture, two pixels out.
  return "<rect class=\"chosen\" x=\"" + Number(cell.x - 2) + ".5\" y=\"" + Number(cell.y - 2) +
         ".5\" width=\"" + Number(Layout::kCellWidth + 3) + "\" height=\"" +
         Number(Layout::kCellHeight + 3) + "\"/>\n";
}

// A tree passes over many of its lines more than once; a line drawn again adds nothing to the
// picture, whichever end it starts from.
std::vector<DrawnLine> DistinctLines(const std::vector<DrawnLine>& drawn) {
  using Ends = std::array<std::int16_t, 4>;
  std::vector<Ends> ends;
  ends.reserve(drawn.size());
  for (const DrawnLine& line : drawn) {
    Ends forward{line.x1.Value(), line.y1.Value(), line.x2.Value(), line.y2.Value()};
    const Ends backward{forward[2], forward[3], forward[0], forward[1]};
    ends.push_back(std::min(forward, backward));
  }
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  std::vector<DrawnLine> lines;
  lines.reserve(ends.size());
  for (const Ends& line : ends) {
    lines.push_back({line[0], line[1], line[2], line[3]});
  }
  return lines;
}

std::string Generation(ScreenPainter& painter, const BredGeneration& bred, int generation) {
  painter.PaintBrood(bred.genes, bred.brood_size);
  const std::vector<DrawnLine> lines = DistinctLines(painter.Lines());
  const std::string number = Number(generation + 1);
  const Layout::Place end = Layout::LabelEnd(generation);
  std::string text =
      Text({end.x - static_cast<int>(number.size()) * Layout::kGlyphSize, end.y}, number);
  for (int individual = 0; individual < bred.brood_size; ++individual) {
    const Layout::Place cell = Layout::CellInRecord(generation, individual);
    text += Cell(bred, lines, individual, cell);
    if (bred.chosen == individual + 1) {
      text += Frame(cell);
    }
  }
  return text;
}

std::set<std::uint8_t> CharactersOf(const Layout& layout) {
  std::set<std::uint8_t> characters(layout.Note().begin(), layout.Note().end());
  for (char digit = '0'; digit <= '9'; ++digit) {
    characters.insert(static_cast<std::uint8_t>(digit));
  }
  characters.erase(' ');
  return characters;
}

}  // namespace

std::string FossilRecordSvg(const SessionHistory& history) {
  const Layout layout(history);
  const std::string width = Number(layout.Width());
  const std::string height = Number(layout.Height());
  std::string svg =
      SvgOpening(layout.Width(), layout.Height()) +
      // A pixel's centre lies half a unit into its square; square caps reach half a unit past
      // each end, so that a line's ends and a single point cover their whole pixels.
      "<style>.chosen { fill: none; stroke: black; } .lines { fill: none; stroke: black; "
      "stroke-linecap: square; }</style>\n" +
      GlyphDefinitions(CharactersOf(layout)) + "<rect width=\"" + width + "\" height=\"" + height +
      "\" fill=\"#eee\"/>\n";
  ScreenPainter painter(true);
  for (std::size_t generation = 0; generation < history.generations.size(); ++generation) {
    svg += Generation(painter, history.generations[generation], static_cast<int>(generation));
  }
  return svg + Text(layout.NotePlace(), layout.Note()) + "</svg>\n";
}

}  // namespace twig
