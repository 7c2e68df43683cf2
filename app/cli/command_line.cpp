/*
 * Declares the program's options and turns typed arguments into a CommandLine. DeclareProgram
 * binds the options to fields of the caller's CommandLine, with one Declare function for each
 * subject, so parsing fills the fields directly. Values with a form of their own are converted as
 * they are read, and the readers of generations, clock times and scaling modes throw UsageError on
 * bad text. ParseCommandLine runs the parse and afterwards checks the rules on --resume, which
 * depend on two options together.
 */
#include "app/cli/command_line.hpp"

#include <CLI/App.hpp>
#include <charconv>

#include "app/cli/declare_options.hpp"
#include "app/cli/documented_program.hpp"
#include "app/cli/parse_arguments.hpp"
#include "formats/quoted_input.hpp"
#include "formats/time_of_day_text.hpp"
#include "session/starting_genes.hpp"

namespace twig {

namespace {

// The manual page makes a section of this text, headed by the words before the first colon and
// space. Those words must stay plain letters and spaces, at most 24 characters, or the text
// becomes an ordinary paragraph there. The same holds for kExitStatus.
constexpr const char* kKeyNotation =
    "Key notation: every character types itself; a newline is Enter; {Name} is a named key: "
    "{Enter} {Backspace} {Del} {Ins} {Home} {End} {Left} {Right} {Up} {Down} {Esc} {Tab} "
    "{Ctrl+Left} {Ctrl+Right} {Ctrl+End} {Ctrl+A}..{Ctrl+Z} {Ctrl+Break} {Ctrl+NumLock} "
    "{Ctrl+PrintScreen} {F1}..{F12}; {{ is a literal {. {Clock=HH:MM:SS.CC} is no key: it sets "
    "what the following readings of the clock return.";

constexpr const char* kExitStatus =
    "Exit status: 0 normal end, 1 after a failure report (*Break* included), 2 usage error, 3 the "
    "scripted keys ran out while a key was awaited (headless), 4 an output could not be written "
    "during the run, 5 keys from a stream turned bad during the run, 129, 130 or 143 ended by "
    "SIGHUP, SIGINT or SIGTERM.";

void DeclareResume(CLI::App& app, CommandLine& line) {
  AddValue(app, "--resume", "FILE",
           "replay the session recorded in FILE, showing nothing, up to where the generation of "
           "--at-generation asks for its parent; then the keys are yours (with --record, the new "
           "record starts with the replayed part)",
           [&line](const std::string& value) { line.resume = value; });
  // ParseGeneration accepts nothing below 1 here, so a field still at 0 means that the option was
  // not given. ParseCommandLine relies on this.
  AddValue(app, "--at-generation", "N", "the generation of --resume to go back to, from 1",
           [&line](const std::string& value) { line.at_generation = ParseGeneration(value); });
}

void DeclareInput(CLI::App& app, CommandLine& line) {
  AddFlag(app, "--headless", line.headless,
          "no window: the screen lives in memory, keys come from --keys, --keys-file or, failing "
          "both, standard input");
  AddValue(app, "--clock", "HH:MM:SS.CC", "every reading of the time of day returns this time",
           [&line](const std::string& value) { line.clock = ParseClock(value); });
  // The option is held on to so that --keys-file can exclude it: the first keys come from the text
  // or from a file, not from both.
  CLI::Option* keys = AddValue(app, "--keys", "TEXT", "type these keys first (notation below)",
                               [&line](const std::string& value) { line.keys = value; });
  AddValue(app, "--keys-file", "FILE",
           "type the keys in FILE first (\"-\" reads standard input); a file written by --record "
           "replays its session exactly",
           [&line](const std::string& value) { line.keys_file = value; })
      ->excludes(keys);
  AddValue(app, "--genes", "G1,...,G8[,G9]",
           "start from these genes, typed first through the dialogue as a user would (y, then "
           "genes 1 to 8, each with RETURN; the dialogue asks for no gene 9); genes that "
           "\"Gene  n  Value ?\" would refuse are refused here",
           [&line](const std::string& value) { line.genes = ParseStartingGenes(value); });
}

void DeclareOutput(CLI::App& app, CommandLine& line) {
  AddValue(app, "--record", "FILE",
           "write every key of the session and every reading of the clock into FILE (\"-\" is "
           "standard output), in the key notation with {Clock=HH:MM:SS.CC} before the keys that "
           "follow each reading",
           [&line](const std::string& value) { line.record = value; });
  AddValue(app, "--lineage", "FILE.csv",
           "append one line per chosen parent: generation, individual, genes 1..9 (\"-\" is "
           "standard output)",
           [&line](const std::string& value) { line.lineage = value; });
  AddValue(app, "--broods", "FILE.csv",
           "append one line per individual per generation: generation, individual, 1 when chosen "
           "as the parent (else 0), genes 1..9",
           [&line](const std::string& value) { line.broods = value; });
  AddValue(app, "--trace", "DIR",
           "write a snapshot DIR/NNNN.txt (and NNNN.pbm on the graphics screen) whenever a prompt "
           "starts reading, the failure report waits, the run ends, or the scripted keys run out",
           [&line](const std::string& value) { line.trace_dir = value; });
  AddValue(app, "--screenshot", "FILE.png",
           "at the end of the run, save the screen as it last stood (\"-\" is standard output)",
           [&line](const std::string& value) { line.screenshot = value; });
  AddValue(app, "--screenshot-dir", "DIR",
           "where F12 saves screenshots in the window (default: Twiglings in the pictures folder, "
           "~/Pictures/Twiglings)",
           [&line](const std::string& value) { line.screenshot_dir = value; });
  // Kept so that the flag for square pixels can exclude this one; asking for both shapes in one
  // command is refused.
  CLI::Option* display = AddFlag(
      app, "--display-pixels", line.display_pixels,
      "save screenshots at 640 x 200 with the display's 1 : 2.4 pixel shape recorded, instead of "
      "1280 x 1000 with square pixels");
  // Square pixels were once asked for by name; the name is still taken.
  AddFlag(app, "--aspect-corrected", line.square_pixels_asked,
          "save screenshots at 1280 x 1000 with square pixels (the default)")
      ->excludes(display);
}

bool IsIntegerScaling(std::string_view text) {
  // Both accepted words are checked first, so false means exactly "sharp" and a misspelt mode
  // cannot pass for the default.
  if (text != "sharp" && text != "integer") {
    throw UsageError("invalid scaling " + QuotedInput(text) + ": expected sharp or integer");
  }
  return text == "integer";
}

void DeclareWindow(CLI::App& app, CommandLine& line) {
  AddValue(app, "--scaling", "MODE",
           "how the window fills its size: sharp (the default: the largest 4 : 3 picture, at a "
           "whole number of pixels where one fits closely, otherwise with each edge at most one "
           "pixel soft) or integer (whole numbers of pixels only)",
           [&line](const std::string& value) { line.integer_scaling = IsIntegerScaling(value); });
}

}  // namespace

int ParseGeneration(std::string_view text, int least) {
  int generation = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), generation);
  // The whole text must be the number: "12x" stops at the x and is refused, as are an empty text,
  // a leading space or plus sign, and a number too large for an int. With the default least, "0"
  // parses but is refused by the last test.
  if (error != std::errc{} || stop != text.data() + text.size() || generation < least) {
    throw UsageError("invalid generation " + QuotedInput(text) + ": expected a number from " +
                     std::to_string(least));
  }
  return generation;
}

TimeOfDay ParseClock(std::string_view text) {
  // The parser reports bad text as an empty result, which becomes a usage error here that quotes
  // what was typed.
  const auto time = ParseTimeOfDay(text);
  if (!time) {
    throw UsageError("invalid clock " + QuotedInput(text) + ": expected HH:MM:SS.CC");
  }
  return *time;
}

// The callbacks and flags hold references into `line`, so it must outlive the returned app and
// must not be moved elsewhere while the app is in use.
std::unique_ptr<CLI::App> DeclareProgram(CommandLine& line) {
  auto app = NewCommand("twiglings",
                        "Breed biomorphs: pick a parent from a brood of mutated offspring, "
                        "generation after generation. With no options the program opens its "
                        "window.",
                        line.help);
  AddFlag(*app, "--version", line.version, "show the version and exit");
  DeclareInput(*app, line);
  DeclareResume(*app, line);
  DeclareOutput(*app, line);
  DeclareWindow(*app, line);
  // The blank line between the two texts matters: the manual page splits the footer there to give
  // each its own section.
  app->footer(std::string(kKeyNotation) + "\n\n" + kExitStatus);
  return app;
}

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  // The declared program is a temporary that is gone after this statement. By then its callbacks
  // have copied their values into `line`, which does not depend on it any more.
  ParseArguments(*DeclareProgram(line), arguments, "");
  // True when just one of the two was given. With --resume alone, true is compared with false and
  // the line is refused; with both or neither, the sides agree. The check has to wait until the
  // parse is over, since the options may come in either order.
  if (line.resume.has_value() != (line.at_generation != 0)) {
    throw UsageError("--resume and --at-generation go together");
  }
  if (line.resume && line.genes) {
    throw UsageError("--genes cannot go with --resume: the resumed record has its own genes");
  }
  return line;
}

// Help is built from a separate declaration that includes the subcommands, so asking for it
// touches no CommandLine that is being filled.
std::string HelpText() { return DocumentedProgram().App().help(); }

}  // namespace twig
