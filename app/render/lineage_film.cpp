#include "app/render/lineage_film.hpp"

#include <string>
#include <vector>

#include "app/render/input_genes.hpp"
#include "app/render/largest_magnification.hpp"
#include "drawing/magnification_fits.hpp"
#include "formats/gene_set_table.hpp"
#include "formats/gif_animation.hpp"
#include "formats/quoted_input.hpp"
#include "formats/screen_image.hpp"
#include "formats/usage_error.hpp"
#include "formats/whole_file.hpp"
#include "pictures/screen_painter.hpp"

namespace twig {

namespace {

constexpr Integer kIndividual = 1;

std::string LineOf(const LineageFilmRequest& request, const LineageRow& row) {
  return "lineage file " + QuotedPath(request.lineage) + " line " + std::to_string(row.line);
}

Bitmap BitmapOf(const Screen& screen) {
  return Bitmap(Screen::kWidth, Screen::kHeight, PackedPixelsOn(screen));
}

Single MagnificationFor(const LineageFilmRequest& request, const std::vector<LineageRow>& rows,
                        const std::vector<GeneTable>& tables) {
  if (!request.magnification) {
    return LargestMagnificationOnScreen(tables);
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
  options.frame_centiseconds = (request.delay_ms + 5) / 10;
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
  const Single magnification = MagnificationFor(request, rows, tables);
  ScreenPainter painter(false);
  GifAnimation film(Screen::kWidth, Screen::kHeight, GifOptionsOf(request));
  for (std::size_t row = 0; row < rows.size(); ++row) {
    try {
      painter.PaintMagnified(tables[row], kIndividual, magnification);
      const std::string title = "Generation " + std::to_string(rows[row].generation);
      film.AddFrame(BitmapOf(painter.Caption(title)));
    } catch (const RuntimeFailure& failure) {
      throw UsageError(LineOf(request, rows[row]) +
                       ": these genes cannot be drawn: " + failure.what());
    }
  }
  WriteWholeFile(request.output, film.Finish(), "GIF file");
}

}  // namespace twig
