#include "app/render/render_arguments.hpp"

#include <CLI/App.hpp>
#include <charconv>
#include <cmath>

#include "app/cli/declare_options.hpp"
#include "app/cli/parse_arguments.hpp"
#include "console/answer_parsing.hpp"
#include "drawing/gene_table.hpp"
#include "formats/quoted_input.hpp"
#include "formats/usage_error.hpp"

namespace twig {

namespace {

constexpr int kLargestScale = 16;

// The value the magnified view's prompt would take for the same text.
Single ParseMagnification(std::string_view text) {
  const ParsedAnswer<Single> parsed = ParseSingleAnswer(std::string(text));
  if (text.empty() || !parsed.Accepted() || !std::isfinite(parsed.value)) {
    throw UsageError("invalid magnification " + QuotedInput(text));
  }
  return parsed.value;
}

int ParseScale(std::string_view text) {
  int scale = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
  if (error != std::errc{} || stop != text.data() + text.size() || scale < 1 ||
      scale > kLargestScale) {
    throw UsageError("invalid scale " + QuotedInput(text) + ": expected 1 to " +
                     std::to_string(kLargestScale));
  }
  return scale;
}

// GIF keeps frame times in hundredths of a second; browsers play shorter ones slower.
constexpr int kShortestDelay = 20;
constexpr int kLongestDelay = 655350;

int ParseDelay(std::string_view text) {
  int delay = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), delay);
  if (error != std::errc{} || stop != text.data() + text.size() || delay < kShortestDelay ||
      delay > kLongestDelay) {
    throw UsageError("invalid delay " + QuotedInput(text) + ": expected " +
                     std::to_string(kShortestDelay) + " to " + std::to_string(kLongestDelay) +
                     " milliseconds");
  }
  return delay;
}

void DeclareGenes(CLI::App& app, RenderArguments& arguments) {
  AddValue(app, "--genes", "G1,...,G8[,G9]",
           "one gene set: 8 or 9 comma-separated integers (gene 9 is not drawn); may be given "
           "again for more",
           [&arguments](const std::string& value) {
             arguments.gene_sets.push_back(ParseGeneSet(value));
           });
  AddValue(app, "--genes-file", "FILE",
           "gene sets, one per line; empty lines and lines starting with # are skipped",
           [&arguments](const std::string& value) {
             const std::vector<GeneSet> sets = ReadGeneSetsFile(value);
             arguments.genes_files.emplace_back(value);
             arguments.gene_sets.insert(arguments.gene_sets.end(), sets.begin(), sets.end());
           });
}

void DeclareView(CLI::App& app, RenderOptions& given) {
  AddValue(app, "--magnification", "M",
           "the magnified view of one gene set at (320, 125), every length scaled by M and "
           "rounded as there (default 1)",
           [&given](const std::string& value) { given.magnification = ParseMagnification(value); });
  AddFlag(app, "--brood", given.arguments.brood,
          "up to 16 gene sets at the places of the brood grid");
}

void DeclarePicture(CLI::App& app, RenderOptions& given) {
  RenderArguments& arguments = given.arguments;
  AddValue(app, "-o,--output", "FILE",
           ".png (grey), .pbm (1 bit per pixel), .svg (the lines as vectors) or, with "
           "--lineage, .gif; \"-\", a device or a FIFO gets a PNG (a GIF with --lineage)",
           [&arguments](const std::string& value) { arguments.output = value; });
  AddValue(
      app, "--scale", "N",
      "PNG only: each pixel N times across and down (1 to " + std::to_string(kLargestScale) + ")",
      [&given](const std::string& value) { given.scale = ParseScale(value); });
  CLI::Option* display =
      AddFlag(app, "--display-pixels", arguments.display_pixels,
              "PNG only: 640 x 200 per scale step with the display's 1 : 2.4 pixel shape recorded, "
              "instead of 1280 x 1000 with square pixels");
  AddFlag(app, "--aspect-corrected", arguments.aspect_corrected,
          "square pixels, 1280 x 1000 per scale step: the GIF's choice, and the PNG's default")
      ->excludes(display);
}

void DeclareFilm(CLI::App& app, RenderOptions& given) {
  AddValue(app, "--lineage", "FILE.csv",
           "a GIF film of the lineage that --lineage wrote: one frame per row, the chosen "
           "individual alone in the magnified view with its generation; the magnification is the "
           "largest at which every frame lies on the screen below its caption, unless "
           "--magnification is given",
           [&given](const std::string& value) { given.arguments.lineage = value; });
  AddValue(app, "--delay", "MS",
           "the film's frame time, " + std::to_string(kShortestDelay) + " to " +
               std::to_string(kLongestDelay) + " ms, kept to hundredths of a second (default 500)",
           [&given](const std::string& value) { given.delay_ms = ParseDelay(value); });
}

void CheckLineage(const RenderOptions& given) {
  if (!given.arguments.gene_sets.empty() || given.arguments.brood) {
    throw UsageError("--lineage draws the parents of a lineage: give no genes and no --brood");
  }
  if (given.arguments.format != PictureFormat::Gif || given.scale ||
      given.arguments.display_pixels) {
    throw UsageError(
        "--lineage makes a film: give -o FILE.gif, without --scale or "
        "--display-pixels");
  }
}

void CheckGeneSets(const RenderArguments& arguments, bool magnification_given) {
  const std::size_t count = arguments.gene_sets.size();
  if (count == 0) {
    throw UsageError("no genes to draw: give --genes or --genes-file");
  }
  if (arguments.brood) {
    if (magnification_given) {
      throw UsageError("--magnification is for the magnified view, not the brood");
    }
    if (count > static_cast<std::size_t>(GeneTable::kRows)) {
      throw UsageError("a brood has at most 16 gene sets, not " + std::to_string(count));
    }
  } else if (count > 1) {
    throw UsageError("the magnified view draws one gene set, not " + std::to_string(count) +
                     " (use --brood for several)");
  }
}

void CheckOutput(RenderArguments& arguments, std::optional<int> scale) {
  if (arguments.output.empty()) {
    throw UsageError("no output: give -o FILE.png, FILE.pbm, FILE.svg or FILE.gif");
  }
  // "-", a device or a FIFO takes a PNG, or a film's GIF.
  arguments.format =
      OutputFormat(arguments.output,
                   {PictureFormat::Png, PictureFormat::Pbm, PictureFormat::Svg, PictureFormat::Gif},
                   arguments.lineage ? PictureFormat::Gif : PictureFormat::Png);
  if (arguments.format == PictureFormat::Gif && !arguments.lineage) {
    throw UsageError("a GIF is the film of a lineage: give --lineage FILE.csv");
  }
  if (arguments.format == PictureFormat::Gif) {
    return;
  }
  if (arguments.format != PictureFormat::Png &&
      (scale || arguments.aspect_corrected || arguments.display_pixels)) {
    throw UsageError("--scale, --display-pixels and --aspect-corrected are for PNG output only");
  }
  arguments.scale = scale.value_or(1);
}

}  // namespace

std::unique_ptr<CLI::App> DeclareRender(RenderOptions& given) {
  auto app = NewCommand("render",
                        "Draw biomorphs into a picture of the 640 x 200 screen, exactly as the "
                        "program draws them, or a lineage as a looping film.",
                        given.arguments.help);
  DeclareGenes(*app, given.arguments);
  DeclareView(*app, given);
  DeclarePicture(*app, given);
  DeclareFilm(*app, given);
  app->footer("Genes that cannot be read or drawn are refused with exit status 2.");
  return app;
}

RenderArguments ParseRenderArguments(std::span<const std::string_view> arguments) {
  RenderOptions given;
  ParseArguments(*DeclareRender(given), arguments, "render");
  if (given.arguments.help) {
    return given.arguments;
  }
  CheckOutput(given.arguments, given.scale);
  if (given.arguments.lineage) {
    CheckLineage(given);
  } else if (given.delay_ms) {
    throw UsageError("--delay is for the film of a lineage");
  } else {
    CheckGeneSets(given.arguments, given.magnification.has_value());
  }
  given.arguments.magnification = given.magnification.value_or(1);
  given.arguments.magnification_given = given.magnification.has_value();
  given.arguments.delay_ms = given.delay_ms.value_or(given.arguments.delay_ms);
  return given.arguments;
}

std::string RenderHelpText() {
  RenderOptions given;
  return DeclareRender(given)->help("twiglings");
}

}  // namespace twig
