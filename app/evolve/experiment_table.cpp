/*
 * Builds the text of an experiment's table: a heading that records how the table was made, then
 * the rows of one run at a time. The command line is rebuilt from its arguments, with the thread
 * options dropped and words quoted where a shell would need it. Rows come from a RunOutcome alone,
 * and no state is kept between calls.
 */
#include "app/evolve/experiment_table.hpp"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "app/evolve/evolve_arguments.hpp"
#include "version.hpp"

namespace twig {

namespace {

// Shown as typed when the shell would read it back as one word, otherwise in single quotes.
std::string ShellWord(std::string_view word) {
  constexpr std::string_view kPlain =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_./=,:+-";
  // An empty word goes on to the quotes: bare, it would vanish from the command line.
  if (!word.empty() && word.find_first_not_of(kPlain) == std::string_view::npos) {
    return std::string(word);
  }
  std::string quoted = "'";
  for (const char c : word) {
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'.
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

std::string DateOfTable() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr) {
    now = static_cast<std::time_t>(std::strtoll(epoch, nullptr, 10));
  }
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32] = "";
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

bool IsThreadOption(std::string_view argument) { return argument == "-j" || argument == "--jobs"; }

bool IsJoinedThreadOption(std::string_view argument) {
  return (argument.starts_with("-j") && !argument.starts_with("--")) ||
         argument.starts_with("--jobs=");
}

}  // namespace

std::string CommandLineWithoutThreads(std::span<const std::string_view> arguments) {
  std::string line = "twiglings evolve";
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    if (IsThreadOption(arguments[at])) {
      // Skips the option's value too, so that "-j 8" loses both words; when -j comes last, the
      // loop simply ends.
      ++at;
    } else if (!IsJoinedThreadOption(arguments[at])) {
      line += " " + ShellWord(arguments[at]);
    }
  }
  return line;
}

std::string ExperimentTableHeading(std::span<const std::string_view> arguments,
                                   std::uint64_t seed) {
  return "# " + CommandLineWithoutThreads(arguments) + "\n# version " + std::string(kVersion) +
         "\n# date " + DateOfTable() + "\n# seed " + std::to_string(seed) +
         "\nrun,strategy,generation,distance,individual,gene1,gene2,gene3,gene4,gene5,gene6,"
         "gene7,gene8,gene9\n";
}

std::string ExperimentTableRows(const RunOutcome& outcome) {
  std::string rows;
  const std::string run =
      std::to_string(outcome.run) + "," + std::string(StrategyName(outcome.strategy)) + ",";
  for (const ChosenIndividual& chosen : outcome.chosen) {
    // Individual 0 leaves its field empty but keeps the comma before it, so the genes stay under
    // their own columns.
    rows += run + std::to_string(chosen.generation) + "," + std::to_string(chosen.distance) + "," +
            (chosen.individual == 0 ? std::string() : std::to_string(chosen.individual));
    for (const int gene : chosen.genes) {
      rows += "," + std::to_string(gene);
    }
    rows += "\n";
  }
  return rows;
}

}  // namespace twig
