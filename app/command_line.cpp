/*
 * Reads the program's arguments into a CommandLine and holds its help text. ParseCommandLine hands
 * ReadOptions a table of the options that take a value and SetFlag for those that take none; each
 * writes straight into the CommandLine it is given. Checks that involve two options wait until all
 * arguments are read. Bad input leaves as a UsageError.
 */
#include "app/command_line.hpp"

#include <map>

#include "app/option_reader.hpp"
#include "formats/time_of_day_text.hpp"

namespace twig {

namespace {

// The table is built on the first call and shared by later ones. Its handlers capture nothing and
// get the CommandLine as an argument, so no state passes from one parse to the next. The keys are
// views of string literals, which live as long as the program. Most handlers just store the text;
// --clock parses it at once, so a bad time is refused while the options are being read.
const std::map<std::string_view, OptionWithValue<CommandLine>>& OptionsWithValues() {
  static const std::map<std::string_view, OptionWithValue<CommandLine>> options = {
      {"--clock", [](CommandLine& line, std::string_view v) { line.clock = ParseClock(v); }},
      {"--keys", [](CommandLine& line, std::string_view v) { line.keys = std::string(v); }},
      {"--keys-file", [](CommandLine& line, std::string_view v) { line.keys_file = v; }},
      {"--trace", [](CommandLine& line, std::string_view v) { line.trace_dir = v; }},
      {"--screenshot", [](CommandLine& line, std::string_view v) { line.screenshot = v; }},
      {"--screenshot-dir", [](CommandLine& line, std::string_view v) { line.screenshot_dir = v; }},
      {"--record", [](CommandLine& line, std::string_view v) { line.record = v; }},
      {"--lineage", [](CommandLine& line, std::string_view v) { line.lineage = v; }},
  };
  return options;
}

// Names are compared whole, so an abbreviation such as "--head" is refused as unknown. --help and
// --version are merely noted here; acting on them is left to the caller.
void SetFlag(CommandLine& line, std::string_view option) {
  if (option == "--help" || option == "-h") {
    line.help = true;
  } else if (option == "--version") {
    line.version = true;
  } else if (option == "--headless") {
    line.headless = true;
  } else if (option == "--aspect-corrected") {
    line.aspect_corrected = true;
  } else {
    throw UsageError("unknown option '" + std::string(option) + "' (see --help)");
  }
}

}  // namespace

// Turns the empty result of ParseTimeOfDay into a UsageError that quotes the text and shows the
// expected form, so callers get a valid time or an exception.
TimeOfDay ParseClock(std::string_view text) {
  const auto time = ParseTimeOfDay(text);
  if (!time) {
    throw UsageError("invalid clock '" + std::string(text) + "': expected HH:MM:SS.CC");
  }
  return *time;
}

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  ReadOptions<CommandLine>(arguments, OptionsWithValues(), SetFlag, line);
  // Checked after reading so that the order of the two options does not matter. The test is
  // whether each was given, not what it holds, so an empty --keys still clashes with --keys-file.
  if (line.keys && line.keys_file) {
    throw UsageError("give either --keys or --keys-file, not both");
  }
  return line;
}

// The raw literal is printed with its line breaks and columns as they stand, so its lines are
// wrapped by hand. A closing parenthesis directly followed by a double quote would end it early.
// Nothing ties it to the table or SetFlag: an option added there needs its lines here too.
std::string HelpText() {
  return R"(Usage: twiglings [OPTION]...
       twiglings render [OPTION]...   (draw biomorphs into a picture; see render --help)
Breed biomorphs: pick a parent from a brood of mutated offspring, generation after generation.

With no options the program opens its window. Options:
  --headless              no window: the screen lives in memory, keys come from --keys,
                          --keys-file or, failing both, standard input
  --clock HH:MM:SS.CC     every reading of the time of day returns this time
  --keys TEXT             type these keys first (notation below)
  --keys-file FILE        type the keys in FILE first ("-" reads standard input); a file
                          written by --record replays its session exactly
  --record FILE           write every key of the session and every reading of the clock into
                          FILE, in the key notation with {Clock=HH:MM:SS.CC} before the keys
                          that follow each reading
  --lineage FILE.csv      append one line per chosen parent: generation, individual, genes 1..9
  --trace DIR             write a snapshot DIR/NNNN.txt (and NNNN.pbm on the graphics screen)
                          whenever a prompt starts reading, the failure report waits, the run
                          ends, or the scripted keys run out
  --screenshot FILE.png   at the end of the run, save the screen as it last stood
  --screenshot-dir DIR    where F12 saves screenshots in the window (default: current folder)
  --aspect-corrected      save screenshots at 1280 x 1000 with square pixels instead of
                          640 x 200 with the display's 1 : 2.4 pixel shape recorded
  --help                  show this help and exit
  --version               show the version and exit

Key notation: every character types itself; a newline is Enter; {Name} is a named key:
  {Enter} {Backspace} {Del} {Ins} {Home} {End} {Left} {Right} {Up} {Down} {Esc} {Tab}
  {Ctrl+Left} {Ctrl+Right} {Ctrl+End} {Ctrl+A}..{Ctrl+Z} {Ctrl+Break} {Ctrl+NumLock}
  {Ctrl+PrintScreen} {F1}..{F12}; {{ is a literal {. {Clock=HH:MM:SS.CC} is no key: it sets
  what the following readings of the clock return.

Exit status: 0 normal end, 1 after a failure report (*Break* included), 2 usage error,
3 the scripted keys ran out while a key was awaited (headless), 4 an output could not be
written during the run, 130 or 143 ended by SIGINT or SIGTERM.
)";
}

}  // namespace twig
