#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/time_of_day.hpp"
#include "formats/gene_set_file.hpp"
#include "formats/usage_error.hpp"

namespace CLI {
class App;
}

namespace twig {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<TimeOfDay> clock;
  std::optional<std::string> keys;                 // --keys TEXT
  std::optional<std::filesystem::path> keys_file;  // --keys-file FILE ("-" is standard input)
  std::optional<GeneSet> genes;  // --genes G1,...,G8[,G9]: typed first, through the dialogue
  std::optional<std::filesystem::path> trace_dir;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> screenshot_dir;
  bool display_pixels = false;       // screenshots at 640 x 200, not with square pixels
  bool square_pixels_asked = false;  // --aspect-corrected: the default, still accepted
  bool integer_scaling = false;      // --scaling integer: the window scales by whole pixels only
  std::optional<std::filesystem::path> record;   // --record FILE: the keys and clock readings
  std::optional<std::filesystem::path> lineage;  // --lineage FILE.csv: the chosen parents
  std::optional<std::filesystem::path> broods;   // --broods FILE.csv: every individual
  std::optional<std::filesystem::path> resume;   // --resume FILE: a record to go back into
  int at_generation = 0;                         // --at-generation N: where in it, from 1
};

// A generation number of the command line, from `least`; throws UsageError for anything else.
int ParseGeneration(std::string_view text, int least = 1);

// "HH:MM:SS.CC", each field two digits and in range; throws UsageError for anything else.
TimeOfDay ParseClock(std::string_view text);

// The program's own options, declared once: the parser, --help, the manual page and the usage page
// all read this. Each value goes into `line` as it is read.
std::unique_ptr<CLI::App> DeclareProgram(CommandLine& line);

// The arguments after the program name.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// The program's options and its subcommands.
std::string HelpText();

}  // namespace twig
