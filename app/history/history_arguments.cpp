/*
 * Declares the options of the history command with CLI11 and turns its arguments into a checked
 * HistoryArguments. Each option's callback or binding stores its value in a caller's
 * HistoryOptions during the parse, so that object has to outlive the app built around it. Rules
 * that span several options are checked only after the parse, once all values are in. The help
 * text is made from the same declaration, so options and help cannot drift apart.
 */
#include "app/history/history_arguments.hpp"

#include <CLI/App.hpp>

#include "app/cli/command_line.hpp"
#include "app/cli/declare_options.hpp"
#include "app/cli/output_format.hpp"
#include "app/cli/parse_arguments.hpp"
#include "formats/quoted_input.hpp"
#include "formats/usage_error.hpp"

namespace twig {

namespace {

// The match is exact and case-sensitive, so "Alone" is refused. Past the check only two words are
// left, which is why one comparison settles the result.
Cells ParseCells(std::string_view text) {
  if (text != "alone" && text != "screen") {
    throw UsageError("invalid cells " + QuotedInput(text) + ": expected alone or screen");
  }
  return text == "alone" ? Cells::Alone : Cells::Screen;
}

// The callbacks keep a reference to `arguments` and run during the parse, not here.
void DeclareDrawing(CLI::App& app, HistoryArguments& arguments) {
  AddValue(app, "--cells", "KIND",
           "alone (the default: each individual by itself at the largest magnification that "
           "fits its cell, written under it) or screen (the part of the brood screen around its "
           "place, neighbours' branches included)",
           [&arguments](const std::string& value) { arguments.cells = ParseCells(value); });
  // Neither end of the range is held against a session here, as no record has been read yet; the
  // command does that after the replay.
  AddValue(app, "--from", "G", "the first generation drawn (default 0, the starting biomorph)",
           [&arguments](const std::string& value) { arguments.from = ParseGeneration(value, 0); });
  AddValue(app, "--to", "G", "the last generation drawn (default the session's last)",
           [&arguments](const std::string& value) { arguments.to = ParseGeneration(value, 0); });
  // The option is kept so that the next flag can exclude it: CLI11 then refuses a command line
  // that gives both.
  CLI::Option* display = AddFlag(
      app, "--display-pixels", arguments.display_pixels,
      "PNG only: each pixel of the screen once, with the display's 1 : 2.4 pixel shape recorded, "
      "instead of 2 x 5 square ones");
  AddFlag(app, "--aspect-corrected", arguments.aspect_corrected,
          "PNG only: each pixel 2 x 5 with square pixels (the default)")
      ->excludes(display);
}

}  // namespace

// The returned app refers into `given` through its callbacks, flags and session list, so it must
// not be parsed after `given` is gone.
std::unique_ptr<CLI::App> DeclareHistory(HistoryOptions& given) {
  auto app = NewCommand("history",
                        "Draw the fossil record of the session recorded in SESSION.keys: one row "
                        "per generation, from the starting biomorph, each individual of its brood "
                        "in its own numbered cell, the chosen parent framed and its genes written "
                        "with what changed. Sessions that share a past (made by --resume --record) "
                        "are drawn as one tree: the shared rows once, then a column per branch.",
                        given.arguments.help);
  // CLI11 collects the positional arguments as plain strings; ParseHistoryArguments turns them
  // into paths afterwards.
  app->add_option("SESSION", given.sessions,
                  "the file that --record wrote (\"-\" reads standard input), replayed headless "
                  "with its own clock readings; more than one for a tree of branches")
      ->type_name("SESSION.keys");
  AddValue(*app, "-o,--output", "FILE",
           ".png (the screen's pixels, 1 bit per pixel, in square pixels; a picture taller than "
           "16384 pixels is "
           "written as numbered pages FILE-1.png, FILE-2.png ...) or .svg (the lines as vectors, "
           "each individual's genes shown on hover); \"-\", a device or a FIFO gets one PNG",
           [&given](const std::string& value) { given.arguments.output = value; });
  AddValue(*app, "--clock", "HH:MM:SS.CC",
           "every reading of the time of day that the record holds no {Clock=...} for returns "
           "this time; without it such a record is refused",
           [&given](const std::string& value) { given.arguments.clock = ParseClock(value); });
  DeclareDrawing(*app, given.arguments);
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
  // Help is answered before anything is found missing, so --help works without a session or an
  // output.
  if (parsed.help) {
    return parsed;
  }
  if (given.sessions.empty()) {
    throw UsageError("no session: give the file that --record wrote");
  }
  parsed.sessions.assign(given.sessions.begin(), given.sessions.end());
  if (parsed.output.empty()) {
    throw UsageError("no output: give -o FILE.png or FILE.svg");
  }
  parsed.svg = OutputFormat(parsed.output, {PictureFormat::Png, PictureFormat::Svg},
                            PictureFormat::Png) == PictureFormat::Svg;
  // Even --aspect-corrected, which only names the PNG default, is refused with an SVG output.
  if (parsed.svg && (parsed.aspect_corrected || parsed.display_pixels)) {
    throw UsageError("--display-pixels and --aspect-corrected are for PNG output only");
  }
  // Equal ends are allowed: --from 5 --to 5 draws one row, while --from 5 --to 4 is refused.
  // Without --to there is nothing to compare yet.
  if (parsed.to && *parsed.to < parsed.from) {
    throw UsageError("--to must not come before --from");
  }
  return parsed;
}

std::string HistoryHelpText() {
  // Nothing is parsed into this object; it only gives the declaration something to refer to.
  HistoryOptions given;
  return DeclareHistory(given)->help("twiglings");
}

}  // namespace twig
