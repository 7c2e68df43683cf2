#include "app/render_arguments.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "app/command_line.hpp"
#include "app/option_reader.hpp"
#include "console/answer_parsing.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

namespace {

constexpr int kLargestScale = 16;

// What the options said, before the combination is checked.
struct GivenOptions {
  RenderArguments arguments;
  std::optional<Single> magnification;
  std::optional<int> scale;
  std::optional<int> delay_ms;
};

// The value the magnified view's prompt would take for the same text.
Single ParseMagnification(std::string_view text) {
  const ParsedAnswer<Single> parsed = ParseSingleAnswer(std::string(text));
  if (text.empty() || !parsed.Accepted() || !std::isfinite(parsed.value)) {
    throw UsageError("invalid magnification '" + std::string(text) + "'");
  }
  return parsed.value;
}

int ParseScale(std::string_view text) {
  int scale = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
  if (error != std::errc{} || stop != text.data() + text.size() || scale < 1 ||
      scale > kLargestScale) {
    throw UsageError("invalid scale '" + std::string(text) + "': expected 1 to " +
                     std::to_string(kLargestScale));
  }
  return scale;
}

// GIF keeps frame times in hundredths of a second; browsers play shorter ones slower.
int ParseDelay(std::string_view text) {
  constexpr int kShortest = 20;
  constexpr int kLongest = 655350;
  int delay = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), delay);
  if (error != std::errc{} || stop != text.data() + text.size() || delay < kShortest ||
      delay > kLongest) {
    throw UsageError("invalid delay '" + std::string(text) + "': expected " +
                     std::to_string(kShortest) + " to " + std::to_string(kLongest) +
                     " milliseconds");
  }
  return delay;
}

PictureFormat FormatOf(const std::filesystem::path& output) {
  std::string extension = output.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".png") {
    return PictureFormat::Png;
  }
  if (extension == ".pbm") {
    return PictureFormat::Pbm;
  }
  if (extension == ".svg") {
    return PictureFormat::Svg;
  }
  if (extension == ".gif") {
    return PictureFormat::Gif;
  }
  throw UsageError("output '" + output.string() + "' must end in .png, .pbm, .svg or .gif");
}

const std::map<std::string_view, OptionWithValue<GivenOptions>>& OptionsWithValues() {
  static const std::map<std::string_view, OptionWithValue<GivenOptions>> options = {
      {"--genes", [](GivenOptions& given,
                     std::string_view v) { given.arguments.gene_sets.push_back(ParseGeneSet(v)); }},
      {"--genes-file",
       [](GivenOptions& given, std::string_view v) {
         const std::vector<GeneSet> sets = ReadGeneSetsFile(v);
         given.arguments.gene_sets.insert(given.arguments.gene_sets.end(), sets.begin(),
                                          sets.end());
       }},
      {"--magnification", [](GivenOptions& given,
                             std::string_view v) { given.magnification = ParseMagnification(v); }},
      {"-o", [](GivenOptions& given, std::string_view v) { given.arguments.output = v; }},
      {"--output", [](GivenOptions& given, std::string_view v) { given.arguments.output = v; }},
      {"--scale", [](GivenOptions& given, std::string_view v) { given.scale = ParseScale(v); }},
      {"--lineage", [](GivenOptions& given, std::string_view v) { given.arguments.lineage = v; }},
      {"--delay", [](GivenOptions& given, std::string_view v) { given.delay_ms = ParseDelay(v); }},
  };
  return options;
}

void SetFlag(GivenOptions& given, std::string_view option) {
  if (option == "--help" || option == "-h") {
    given.arguments.help = true;
  } else if (option == "--brood") {
    given.arguments.brood = true;
  } else if (option == "--aspect-corrected") {
    given.arguments.aspect_corrected = true;
  } else {
    throw UsageError("unknown render option '" + std::string(option) + "' (see render --help)");
  }
}

GivenOptions ReadGivenOptions(std::span<const std::string_view> arguments) {
  GivenOptions given;
  ReadOptions<GivenOptions>(arguments, OptionsWithValues(), SetFlag, given);
  return given;
}

void CheckLineage(const RenderArguments& arguments, const GivenOptions& given) {
  if (!arguments.gene_sets.empty() || arguments.brood) {
    throw UsageError("--lineage draws the parents of a lineage: give no genes and no --brood");
  }
  if (arguments.format != PictureFormat::Gif || given.scale) {
    throw UsageError("--lineage makes a film: give -o FILE.gif, without --scale");
  }
}

// The magnified view needs exactly one set, while a brood takes from 1 up to GeneTable::kRows; an
// empty list is refused for both.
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
  arguments.format = FormatOf(arguments.output);
  if (arguments.format == PictureFormat::Gif && !arguments.lineage) {
    throw UsageError("a GIF is the film of a lineage: give --lineage FILE.csv");
  }
  // Leaves before the PNG-only test because a film may be aspect corrected. arguments.scale keeps
  // its default, and a scale that was given is left for CheckLineage to refuse.
  if (arguments.format == PictureFormat::Gif) {
    return;
  }
  if (arguments.format != PictureFormat::Png && (scale || arguments.aspect_corrected)) {
    throw UsageError("--scale and --aspect-corrected are for PNG output only");
  }
  arguments.scale = scale.value_or(1);
}

}  // namespace

RenderArguments ParseRenderArguments(std::span<const std::string_view> arguments) {
  GivenOptions given = ReadGivenOptions(arguments);
  if (given.arguments.help) {
    return given.arguments;
  }
  CheckOutput(given.arguments, given.scale);
  if (given.arguments.lineage) {
    CheckLineage(given.arguments, given);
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
  return R"(Usage: twiglings render (--genes G1,...,G8 | --genes-file FILE)... [--brood |
                        --magnification M] -o FILE.png|FILE.pbm|FILE.svg [PNG options]
       twiglings render --lineage LINEAGE.csv [--magnification M] [--delay MS]
                        [--aspect-corrected] -o FILE.gif
Draw biomorphs into a picture of the 640 x 200 screen, exactly as the program draws them,
or a lineage as a looping film.

  --genes G1,...,G8[,G9]  one gene set: 8 or 9 comma-separated integers (gene 9 is not drawn);
                          may be given again for more
  --genes-file FILE       gene sets, one per line; empty lines and lines starting with # are
                          skipped
  --magnification M       the magnified view of one gene set at (320, 125), every length scaled
                          by M and rounded as there (default 1)
  --brood                 up to 16 gene sets at the places of the brood grid
  -o, --output FILE       .png (grey), .pbm (1 bit per pixel) or .svg (the lines as vectors)
  --scale N               PNG only: each pixel N times across and down (1 to 16)
  --aspect-corrected      PNG and GIF: 1280 x 1000 per scale step with square pixels instead
                          of 640 x 200 with the display's 1 : 2.4 pixel shape recorded
  --lineage FILE.csv      a GIF film of the lineage that --lineage wrote: one frame per row,
                          the chosen individual alone in the magnified view with its
                          generation; the magnification is the largest that the view accepts
                          for every row, unless --magnification is given
  --delay MS              the film's frame time, 20 to 655350 ms, kept to hundredths of a
                          second (default 500)
  --help                  show this help and exit

Genes that cannot be read or drawn are refused with exit status 2.
)";
}

}  // namespace twig
