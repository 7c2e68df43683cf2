#include "app/render/render_command.hpp"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/files/output_file.hpp"
#include "app/files/output_is_input.hpp"
#include "app/render/lineage_film.hpp"
#include "app/render/render_arguments.hpp"
#include "drawing/magnification_fits.hpp"
#include "formats/gene_set_table.hpp"
#include "formats/pbm_file.hpp"
#include "formats/png_file.hpp"
#include "formats/svg_file.hpp"
#include "formats/usage_error.hpp"
#include "pictures/screen_painter.hpp"
#include "platform/standard_output.hpp"
#include "session/exit_status.hpp"

namespace twig {

namespace {

constexpr Integer kMagnifiedIndividual = 1;

PngOptions PngOptionsOf(const RenderArguments& arguments) {
  PngOptions options = PicturePixels(arguments.display_pixels);
  options.scale_x *= arguments.scale;
  options.scale_y *= arguments.scale;
  return options;
}

void WritePicture(const RenderArguments& arguments, const Screen& screen,
                  const std::vector<DrawnLine>& lines) {
  switch (arguments.format) {
    case PictureFormat::Png:
      WritePng(arguments.output, RenderScreen(screen), PngOptionsOf(arguments));
      break;
    case PictureFormat::Pbm:
      WritePbm(arguments.output, screen);
      break;
    case PictureFormat::Svg:
      WriteSvg(arguments.output, lines);
      break;
    case PictureFormat::Gif:  // a film, not a picture
      break;
  }
}

// The screen as the dialogue leaves it after drawing, before any text is written over it. No key
// is ever waited for: the drawing asks nothing.
void DrawAndWrite(const RenderArguments& arguments, const GeneTable& genes) {
  ScreenPainter painter(arguments.format == PictureFormat::Svg);
  const Screen& screen =
      arguments.brood
          ? painter.PaintBrood(genes, static_cast<int>(arguments.gene_sets.size()))
          : painter.PaintMagnified(genes, kMagnifiedIndividual, arguments.magnification);
  WritePicture(arguments, screen, painter.Lines());
}

// Genes that overflow at magnification 0, where every length is 0, overflow by themselves: the
// drawing reports that as it always would, and no magnification is to blame.
bool MagnificationRefused(const GeneTable& genes, Single magnification) {
  return MagnificationFits(genes, kMagnifiedIndividual, 0.0f) &&
         !MagnificationFits(genes, kMagnifiedIndividual, magnification);
}

std::string MagnificationText(Single magnification) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(magnification));
  return text;
}

// The picture replaces its output whole, so an output that is an input would lose the input.
void CheckOutput(const RenderArguments& arguments) {
  CheckWritable(arguments.output, "output file");
  std::vector<RoleOfFile> inputs;
  for (const std::filesystem::path& genes_file : arguments.genes_files) {
    inputs.push_back({genes_file, "genes file"});
  }
  if (arguments.lineage) {
    inputs.push_back({*arguments.lineage, "lineage file"});
  }
  const RoleOfFile output{arguments.output, "output file"};
  RefuseOutputThatIsInput(inputs, {&output, 1});
}

}  // namespace

int RunRenderCommand(std::span<const std::string_view> arguments) {
  const RenderArguments parsed = ParseRenderArguments(arguments);
  if (parsed.help) {
    WriteStandardOutput(RenderHelpText(), false);
    return kNormalEnd;
  }
  CheckOutput(parsed);
  if (parsed.lineage) {
    WriteLineageFilm(
        {*parsed.lineage, parsed.output,
         parsed.magnification_given ? std::optional(parsed.magnification) : std::nullopt,
         parsed.delay_ms, parsed.aspect_corrected});
    return kNormalEnd;
  }
  const GeneTable genes = TableOf(parsed.gene_sets);
  if (!parsed.brood && MagnificationRefused(genes, parsed.magnification)) {
    throw UsageError("magnification " + MagnificationText(parsed.magnification) +
                     " takes these genes beyond the 16-bit coordinates");
  }
  DrawAndWrite(parsed, genes);
  return kNormalEnd;
}

}  // namespace twig
