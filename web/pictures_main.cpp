// The page's pictures, drawn in a worker of their own by the painter that `render` and `history`
// draw with, so that they are those pictures pixel for pixel while the program waits at its
// prompts in its own worker: the album at the places of the brood grid, and the session's fossil
// record. Each call leaves its answer (or the problem) for the worker to read, and returns
// whether there is one.

#include <emscripten.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "formats/gene_set_file.hpp"
#include "formats/gene_set_table.hpp"
#include "formats/png_file.hpp"
#include "formats/recorded_session.hpp"
#include "formats/screen_image.hpp"
#include "pictures/fossil_record_bitmap.hpp"
#include "pictures/fossil_record_layout.hpp"
#include "pictures/fossil_record_rows.hpp"
#include "pictures/fossil_record_svg.hpp"
#include "pictures/page_cuts.hpp"
#include "pictures/screen_painter.hpp"
#include "session/brood_pick.hpp"
#include "session/session_history.hpp"

namespace {

std::string answer;
std::string problem;
// The width of the last fossil record, and the heights of the PNG pages it is cut into, as
// `history` cuts them.
int record_width = 0;
std::vector<int> page_heights;
// Its chosen parents' frames, as JSON: [[x, y, width, height, generation], ...].
std::string framed_parents;
std::optional<twig::Screen> album;

template <typename Draw>
int Answer(Draw draw) {
  try {
    answer = draw();
    return 1;
  } catch (const std::exception& error) {
    problem = error.what();
    return 0;
  }
}

std::string BytesOf(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

twig::FossilRecord RecordOfLine(const twig::SessionHistory& history) {
  if (history.generations.empty() && history.ending != twig::SessionEnding::FailureReport) {
    throw std::runtime_error("no brood has been drawn yet");
  }
  return twig::RecordOf({{&history, ""}}, 0, static_cast<int>(history.generations.size()));
}

}  // namespace

extern "C" {

// The album's latest entries (a genes file's text, oldest first), up to a brood's worth, drawn as
// the brood grid draws them: the screen's packed pixels.
EMSCRIPTEN_KEEPALIVE int twiglings_album_picture(const char* genes) {
  return Answer([genes] {
    std::vector<twig::GeneSet> latest = twig::ParseGeneSets(genes, "the album");
    if (latest.size() > twig::GeneTable::kRows) {
      latest.erase(latest.begin(), latest.end() - twig::GeneTable::kRows);
    }
    twig::ScreenPainter painter(false);
    album = painter.PaintBrood(twig::TableOf(latest), static_cast<int>(latest.size()));
    return BytesOf(twig::PackedPixelsOn(*album));
  });
}

// The entry (from 1, among those drawn) whose place in the album's picture holds the pixel; 0 for
// none.
EMSCRIPTEN_KEEPALIVE int twiglings_album_place(int x, int y) {
  return album ? twig::IndividualAt(*album, x, y).value_or(0) : 0;
}

// The fossil record of a session's line of play (a keys file's text): as SVG, or as PNG pages of
// packed pixels, one row of pixels after another.
EMSCRIPTEN_KEEPALIVE int twiglings_fossil_record(const char* line, int svg) {
  return Answer([line, svg] {
    const twig::SessionHistory history =
        twig::ReplayHistory(twig::ParseRecordedSession(line), {std::nullopt, "the session"});
    const twig::FossilRecord record = RecordOfLine(history);
    if (svg != 0) {
      return twig::FossilRecordSvg(record, twig::Cells::Alone);
    }
    const twig::Bitmap picture = twig::DrawFossilRecord(record, twig::Cells::Alone);
    std::string bits;
    page_heights.clear();
    for (const twig::Bitmap& page : twig::PagesOf(picture, twig::FossilRecordLayout::kRowPitch,
                                                  twig::SquarePixels().scale_y)) {
      page_heights.push_back(page.Height());
      bits.append(reinterpret_cast<const char*>(page.Row(0)),
                  static_cast<std::size_t>((page.Width() + 7) / 8) * page.Height());
    }
    record_width = picture.Width();
    framed_parents = "[";
    for (const auto& [frame, generation] : twig::FramedParentsOf(record)) {
      framed_parents += (framed_parents.size() == 1 ? "[" : ",[") + std::to_string(frame.x) + "," +
                        std::to_string(frame.y) + "," + std::to_string(frame.width) + "," +
                        std::to_string(frame.height) + "," + std::to_string(generation) + "]";
    }
    framed_parents += "]";
    return bits;
  });
}

EMSCRIPTEN_KEEPALIVE const char* twiglings_answer() { return answer.data(); }
EMSCRIPTEN_KEEPALIVE int twiglings_answer_size() { return static_cast<int>(answer.size()); }
EMSCRIPTEN_KEEPALIVE const char* twiglings_problem() { return problem.c_str(); }
EMSCRIPTEN_KEEPALIVE int twiglings_record_width() { return record_width; }
EMSCRIPTEN_KEEPALIVE const char* twiglings_framed_parents() { return framed_parents.c_str(); }
EMSCRIPTEN_KEEPALIVE int twiglings_page_count() { return static_cast<int>(page_heights.size()); }
EMSCRIPTEN_KEEPALIVE int twiglings_page_height(int page) {
  return page_heights.at(static_cast<std::size_t>(page));
}
// The page's file name, as `history -o fossil-record.png` names it.
EMSCRIPTEN_KEEPALIVE const char* twiglings_page_name(int page) {
  static std::string name;
  name = twig::PageNames("fossil-record.png", page_heights.size())
             .at(static_cast<std::size_t>(page))
             .string();
  return name.c_str();
}
// How many times each pixel is stored across and down in those files.
EMSCRIPTEN_KEEPALIVE int twiglings_pixel_across() { return twig::SquarePixels().scale_x; }
EMSCRIPTEN_KEEPALIVE int twiglings_pixel_down() { return twig::SquarePixels().scale_y; }

}  // extern "C"
