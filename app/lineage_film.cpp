/*
 * Turns a lineage file into an animated GIF with one frame per row. The rows are read first and
 * each becomes a gene table at the same index; one magnification is settled for all of them, then
 * FramePainter draws each table on its own screen and the bitmap joins the animation. The file is
 * written after the last frame, so a row that cannot be drawn leaves no partial film.
 */
#include "app/lineage_film.hpp"

#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/largest_magnification.hpp"
#include "app/lineage_rows.hpp"
#include "console/console.hpp"
#include "drawing/magnification_fits.hpp"
#include "drawing/show_magnified.hpp"
#include "formats/gif_animation.hpp"
#include "formats/quoted_input.hpp"
#include "formats/screen_image.hpp"
#include "formats/whole_file.hpp"
#include "platform/null_platform.hpp"

namespace twig {

namespace {

// Each table is built from a single gene set, which is addressed as individual 1.
constexpr Integer kIndividual = 1;

std::string LineOf(const LineageFilmRequest& request, const LineageRow& row) {
  return "lineage file " + QuotedPath(request.lineage) + " line " + std::to_string(row.line);
}

Bitmap BitmapOf(const Screen& screen) {
  return Bitmap(Screen::kWidth, Screen::kHeight, PackedPixelsOn(screen));
}

// Draws the frames on a graphics screen of its own, as the magnified view would.
class FramePainter {
 public:
  explicit FramePainter(Single magnification) : magnification_(magnification) {
    console_.EnterGraphicsMode();
  }

  // The screen is reused, so it is cleared first. The caption is printed after the drawing and
  // lies over it in the top left corner.
  Bitmap Paint(const GeneTable& genes, int generation) {
    console_.ClearScreen();
    DrawMagnified(console_, table_, genes, kIndividual, magnification_);
    console_.Locate(1, 1);
    console_.PrintText("Generation " + std::to_string(generation));
    return BitmapOf(console_.GetScreen());
  }

 private:
  Single magnification_;
  // Must stay declared before `console_`, which is constructed from it.
  NullPlatform platform_;
  Console console_{platform_};
  BranchTable table_;
};

// Without a requested magnification, one is chosen from all tables together, so the scale does not
// jump between frames. A requested one is tried on every row, and the first that does not fit is
// named by its line.
Single MagnificationFor(const LineageFilmRequest& request, const std::vector<LineageRow>& rows,
                        const std::vector<GeneTable>& tables) {
  if (!request.magnification) {
    return LargestMagnification(tables);
  }
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (!MagnificationFits(tables[row], kIndividual, *request.magnification)) {
      throw UsageError("the magnification takes the genes of " + LineOf(request, rows[row]) +
                       " beyond the 16-bit coordinates");
    }
  }
  return *request.magnification;
}

GifOptions GifOptionsOf(const LineageFilmRequest& request) {
  GifOptions options;
  // Rounds milliseconds to the nearest centisecond: 124 gives 12 and 125 gives 13.
  options.frame_centiseconds = (request.delay_ms + 5) / 10;
  // The 2 by 5 enlargement already gives the picture its shape in square pixels, so the physical
  // aspect is turned off.
  if (request.aspect_corrected) {
    options.scale_x = 2;
    options.scale_y = 5;
    options.physical_aspect = false;
  }
  return options;
}

}  // namespace

void WriteLineageFilm(const LineageFilmRequest& request) {
  const std::vector<LineageRow> rows = ReadLineageRows(request.lineage);
  std::vector<GeneTable> tables;
  tables.reserve(rows.size());
  for (const LineageRow& row : rows) {
    tables.push_back(TableOf({row.genes}));
  }
  FramePainter painter(MagnificationFor(request, rows, tables));
  GifAnimation film(Screen::kWidth, Screen::kHeight, GifOptionsOf(request));
  for (std::size_t row = 0; row < rows.size(); ++row) {
    try {
      film.AddFrame(painter.Paint(tables[row], rows[row].generation));
    } catch (const RuntimeFailure& failure) {
      throw UsageError(LineOf(request, rows[row]) +
                       ": these genes cannot be drawn: " + failure.what());
    }
  }
  WriteWholeFile(request.output, film.Finish(), "GIF file");
}

}  // namespace twig
