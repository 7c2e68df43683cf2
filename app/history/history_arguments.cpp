#include "app/history/history_arguments.hpp"

#include <CLI/App.hpp>

#include "app/cli/declare_options.hpp"
#include "app/cli/output_format.hpp"
#include "app/cli/parse_arguments.hpp"
#include "formats/quoted_input.hpp"
#include "formats/usage_error.hpp"

namespace twig {

std::unique_ptr<CLI::App> DeclareHistory(HistoryOptions& given) {
  auto app = NewCommand("history",
                        "Draw the fossil record of the session recorded in SESSION.keys: one row "
                        "per generation, its brood as it was drawn with each individual in its "
                        "own cell and the chosen parent framed.",
                        given.arguments.help);
  app->add_option("SESSION", given.sessions,
                  "the file that --record wrote (\"-\" reads standard input), replayed headless "
                  "with its own clock readings")
      ->type_name("SESSION.keys");
  AddValue(*app, "-o,--output", "FILE",
           ".png (the screen's pixels, 1 bit per pixel) or .svg (the lines as vectors, each "
           "individual's genes shown on hover)",
           [&given](const std::string& value) { given.arguments.output = value; });
  app->footer(
      "A session that stopped early draws what was bred; one that ended in a failure report "
      "draws up to it and says so below the last row. A record or output that cannot be used is "
      "refused with exit status 2, and nothing is written.");
  return app;
}

HistoryArguments ParseHistoryArguments(std::span<const std::string_view> arguments) {
  HistoryOptions given;
  ParseArguments(*DeclareHistory(given), arguments, "history");
  HistoryArguments& parsed = given.arguments;
  if (parsed.help) {
    return parsed;
  }
  if (given.sessions.empty()) {
    throw UsageError("no session: give the file that --record wrote");
  }
  if (given.sessions.size() > 1) {
    throw UsageError("history draws one session, not " + std::to_string(given.sessions.size()));
  }
  parsed.session = given.sessions.front();
  if (parsed.output.empty()) {
    throw UsageError("no output: give -o FILE.png or FILE.svg");
  }
  parsed.svg = OutputFormat(parsed.output, {PictureFormat::Png, PictureFormat::Svg},
                            PictureFormat::Png) == PictureFormat::Svg;
  return parsed;
}

std::string HistoryHelpText() {
  HistoryOptions given;
  return DeclareHistory(given)->help("twiglings");
}

}  // namespace twig
