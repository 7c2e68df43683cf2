#include "pictures/fossil_record_svg.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "console/font8x8.hpp"
#include "formats/svg_file.hpp"
#include "pictures/fossil_cells.hpp"
#include "pictures/fossil_record_layout.hpp"

namespace twig {

namespace {

using Layout = FossilRecordLayout;

std::string Number(int value) { return std::to_string(value); }

std::string At(int x, int y) { return " x=\"" + Number(x) + "\" y=\"" + Number(y) + "\""; }

// What the drawing defines once and uses wherever it stands: every word as one path of its
// glyphs' lit pixels, every biomorph drawn alone as its lines.
class Definitions {
 public:
  // Uses of the text's words, one glyph wide apart, from `at`.
  std::string Text(Layout::Place at, std::string_view text) {
    std::string uses;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = std::min(text.find(' ', start), text.size());
      if (end > start) {
        uses += "<use href=\"#" + Word(text.substr(start, end - start)) + "\"" +
                At(at.x + TextWidth(text.substr(0, start)), at.y) + "/>\n";
      }
      start = end + 1;
    }
    return uses;
  }

  std::string TextEndingAt(Layout::Place end, std::string_view text) {
    return Text({end.x - TextWidth(text), end.y}, text);
  }

  // The id of a drawing alone, defined on the first call for its key.
  std::string Drawing(const std::string& key, const std::string& definition_body) {
    auto [place, is_new] = drawings_.emplace(key, "b" + Number(static_cast<int>(drawings_.size())));
    if (is_new) {
      defs_ += "<symbol id=\"" + place->second + "\"" + definition_body + "</symbol>\n";
    }
    return place->second;
  }

  std::string All() const { return "<defs>\n" + defs_ + "</defs>\n"; }

 private:
  // A word is one path of its glyphs' lit pixels: a browser draws a use of it at the cost of
  // one element, however many glyphs it has.
  std::string Word(std::string_view word) {
    auto [place, is_new] =
        words_.emplace(std::string(word), "w" + Number(static_cast<int>(words_.size())));
    if (is_new) {
      defs_ += "<path id=\"" + place->second + "\" d=\"";
      for (std::size_t at = 0; at < word.size(); ++at) {
        const auto code = static_cast<std::uint8_t>(word[at]);
        for (int line = 0; line < Layout::kGlyphSize; ++line) {
          for (int column = 0; column < Layout::kGlyphSize; ++column) {
            if (GlyphPixelLit(code, line, column)) {
              defs_ += "M" + Number(static_cast<int>(at) * Layout::kGlyphSize + column) + " " +
                       Number(line) + "h1v1h-1z";
            }
          }
        }
      }
      defs_ += "\"/>\n";
    }
    return place->second;
  }

  std::map<std::string, std::string> words_;
  std::map<std::string, std::string> drawings_;
  std::string defs_;
};

bool Touches(const DrawnLine& line, const CellView& view) {
  // A line is a pixel wide and reaches half a pixel past its ends.
  const int left = std::min(line.x1.Value(), line.x2.Value());
  const int right = std::max(line.x1.Value(), line.x2.Value());
  const int top = std::min(line.y1.Value(), line.y2.Value());
  const int bottom = std::max(line.y1.Value(), line.y2.Value());
  return right >= view.left && left < view.left + view.width && bottom >= view.top &&
         top < view.top + Layout::kCellHeight;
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

// The window onto the screen, in the screen's own coordinates, and the lines that cross it, each
// a move and a line of one path that keeps its own square caps, as a line element would.
std::string WindowBody(const CellView& view, const std::vector<DrawnLine>& lines) {
  std::string body = " viewBox=\"" + Number(view.left) + " " + Number(view.top) + " " +
                     Number(view.width) + " " + Number(Layout::kCellHeight) +
                     "\">\n<path class=\"lines\" transform=\"translate(0.5 0.5)\" d=\"";
  for (const DrawnLine& line : lines) {
    if (Touches(line, view)) {
      body += "M" + Number(line.x1.Value()) + " " + Number(line.y1.Value()) + "L" +
              Number(line.x2.Value()) + " " + Number(line.y2.Value());
    }
  }
  return body + "\"/>\n";
}

// What a browser shows on hover, kept as an attribute: a title element for each of thousands of
// cells makes a browser take many times longer to open the drawing, so the page's script adds
// one only to the group the pointer is over.
std::string HoverText(const std::string& text) { return "<g data-title=\"" + text + "\">\n"; }

std::string GenesText(const GeneTable& genes, int individual) {
  std::string text = "individual " + Number(individual) + ":";
  for (Integer gene = 1; gene <= 8; ++gene) {
    text += (gene == 1 ? " " : ", ") + Number(genes.Get(individual, gene).Value());
  }
  return text;
}

constexpr const char* kHoverScript =
    "<script><![CDATA[\ndocument.addEventListener('mouseover', (event) => {\n"
    "  const group = event.target.closest('[data-title]');\n"
    "  if (group && !group.querySelector('title')) {\n"
    "    const title = document.createElementNS('http://www.w3.org/2000/svg', 'title');\n"
    "    title.textContent = group.getAttribute('data-title');\n"
    "    group.prepend(title);\n"
    "  }\n"
    "});\n]]></script>\n";

std::string DrawingKey(const GeneTable& genes, int individual, const CellView& view) {
  std::string key = view.magnification;
  for (Integer gene = 2; gene <= 8; ++gene) {
    key += "," + Number(genes.Get(individual, gene).Value());
  }
  return key;
}

// Through the middle of the pixels that frame the cell in the picture.
std::string Frame(const Layout::Area& frame) {
  return "<rect class=\"chosen\" x=\"" + Number(frame.x) + ".5\" y=\"" + Number(frame.y) +
         ".5\" width=\"" + Number(frame.width - 1) + "\" height=\"" + Number(frame.height - 1) +
         "\"/>\n";
}

class RecordWriter {
 public:
  RecordWriter(const Layout& layout, Cells cells)
      : layout_(layout), cells_(cells), drawn_(cells, true) {}

  std::string Row(const FossilRow& row) {
    std::string text = defs_.TextEndingAt(layout_.LabelEnd(row.slot), Number(row.number));
    for (int individual = 0; individual < row.cells; ++individual) {
      text += Cell(row, individual);
    }
    if (!row.genes_line.empty()) {
      text += HoverText(row.genes_line) +
              defs_.Text(layout_.GenesLineStart(row.slot), row.genes_line) + "</g>\n";
    }
    return text;
  }

  const Definitions& Defs() const { return defs_; }
  Definitions& Defs() { return defs_; }

 private:
  std::string Cell(const FossilRow& row, int individual) {
    const Layout::Place cell = layout_.CellInRecord(row.slot, individual);
    const CellView view = drawn_.Cell(row, individual);
    std::string text = HoverText(GenesText(*row.genes, individual + 1)) + "<rect" +
                       At(cell.x, cell.y) + " width=\"" + Number(Layout::kCellWidth) +
                       "\" height=\"" + Number(Layout::kCellHeight) + "\" fill=\"white\"/>\n";
    const std::string size =
        " width=\"" + Number(view.width) + "\" height=\"" + Number(Layout::kCellHeight) + "\"";
    if (cells_ == Cells::Alone) {
      const std::string id = defs_.Drawing(DrawingKey(*row.genes, individual + 1, view),
                                           WindowBody(view, DistinctLines(*view.lines)));
      text += "<use href=\"#" + id + "\"" + At(cell.x, cell.y) + size + "/>\n";
    } else {
      if (lines_of_ != &row) {
        lines_ = DistinctLines(*view.lines);
        lines_of_ = &row;
      }
      text += "<svg" + At(cell.x, cell.y) + size + WindowBody(view, lines_) + "</svg>\n";
    }
    if (row.number != 0) {
      text += defs_.Text(layout_.CaptionStart(row.slot, individual), Number(individual + 1));
    }
    text += defs_.TextEndingAt(layout_.CaptionEnd(row.slot, individual), view.magnification);
    if (row.chosen == individual + 1) {
      text += Frame(layout_.FrameInRecord(row.slot, individual));
    }
    return text + "</g>\n";
  }

  const Layout& layout_;
  Cells cells_;
  FossilCells drawn_;
  Definitions defs_;
  std::vector<DrawnLine> lines_;
  const FossilRow* lines_of_ = nullptr;
};

}  // namespace

std::string FossilRecordSvg(const FossilRecord& record, Cells cells) {
  const Layout layout(record);
  RecordWriter writer(layout, cells);
  std::string body;
  for (const FossilRow& row : record.rows) {
    body += writer.Row(row);
  }
  for (const FossilNote& note : record.notes) {
    body += writer.Defs().Text(layout.NotePlace(note.slot), note.text);
  }
  return SvgOpening(layout.Width(), layout.Height()) +
         // A pixel's centre lies half a unit into its square; square caps reach half a unit past
         // each end, so that a line's ends and a single point cover their whole pixels.
         "<style>.chosen { fill: none; stroke: black; } .lines { fill: none; stroke: black; "
         "stroke-linecap: square; }</style>\n" +
         kHoverScript + writer.Defs().All() + "<rect width=\"" + Number(layout.Width()) +
         "\" height=\"" + Number(layout.Height()) + "\" fill=\"#eee\"/>\n" + body + "</svg>\n";
}

}  // namespace twig
