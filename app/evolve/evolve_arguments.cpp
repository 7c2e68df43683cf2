/*
 * Declares evolve's options, checks their values and produces the EvolveArguments of an
 * experiment. DeclareEvolve ties each option to a callback that writes into one EvolveArguments,
 * and the same declaration serves both parsing and help. Values are checked singly as their
 * callbacks run; rules that span several options wait for CheckCombination, after parsing. The
 * default strategy is filled in last.
 */
#include "app/evolve/evolve_arguments.hpp"

#include <CLI/App.hpp>
#include <algorithm>
#include <charconv>

#include "app/cli/command_line.hpp"
#include "app/cli/declare_options.hpp"
#include "app/cli/output_format.hpp"
#include "app/cli/parse_arguments.hpp"
#include "app/evolve/experiment_plot.hpp"
#include "formats/gene_set_file.hpp"
#include "formats/quoted_input.hpp"

namespace twig {

namespace {

struct NamedStrategy {
  std::string_view name;
  Strategy strategy;
};

// ParseStrategy reads this table from name to value and StrategyName from value to name. The names
// also appear in ParseStrategy's error and in the --select description, which have to be kept in
// step by hand.
constexpr std::array<NamedStrategy, 3> kStrategies = {{
    {"cumulative", Strategy::Cumulative},
    {"single-step", Strategy::SingleStep},
    {"drift", Strategy::Drift},
}};

// Bounds the number of runs, the first run's number and, in CheckCombination, the last run's
// number.
constexpr int kMostRuns = 10'000'000;
constexpr int kMostGenerations = 1'000'000;
constexpr int kMostThreads = 1024;
// The refusal in ParseEightGenes spells this out as 16, so the two change together.
constexpr int kLargestBrood = 16;

Strategy ParseStrategy(std::string_view text) {
  for (const NamedStrategy& named : kStrategies) {
    if (named.name == text) {
      return named.strategy;
    }
  }
  throw UsageError("invalid strategy " + QuotedInput(text) +
                   ": expected cumulative, single-step or drift");
}

// Accepts a number only if it fills the whole text and lies within both limits, which are
// included. The error names the value by `what` and states the limits, so the message follows the
// constants passed in.
long long ParseNumber(std::string_view text, std::string_view what, long long lowest,
                      long long highest) {
  long long value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reports empty text and overflow through error, but for "12x" it succeeds and stops
  // at the x; comparing stop with the end is what refuses trailing characters. It also takes no
  // leading space or plus sign.
  if (error != std::errc{} || stop != text.data() + text.size() || value < lowest ||
      value > highest) {
    throw UsageError("invalid " + std::string(what) + " " + QuotedInput(text) + ": expected " +
                     std::to_string(lowest) + " to " + std::to_string(highest));
  }
  return value;
}

// Unlike ParseNumber this covers the full unsigned 64-bit range, so a larger seed is refused as an
// overflow. For an unsigned type from_chars does not accept a minus sign, so "-1" is refused
// instead of wrapping round.
std::uint64_t ParseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc{} || stop != text.data() + text.size()) {
    throw UsageError("invalid seed " + QuotedInput(text) + ": expected a whole number from 0");
  }
  return seed;
}

// Eight genes the dialogue would accept when typed: a brood it can hold, levels its table can.
std::array<int, 8> ParseEightGenes(std::string_view text) {
  // Eight genes have seven commas between them. Counting first gives a wrong number of genes this
  // message, before ParseGeneSet sees the text.
  if (std::count(text.begin(), text.end(), ',') != 7) {
    throw UsageError("bad genes " + QuotedInput(text) + ": expected 8 comma-separated integers");
  }
  const GeneSet genes = ParseGeneSet(text);
  if (genes[0] < 1 || genes[0] > kLargestBrood) {
    throw UsageError("bad genes " + QuotedInput(text) +
                     ": the number of offspring must be from 1 to 16");
  }
  std::array<int, 8> eight{};
  // Only the first eight of the set are copied, as plain integers; the ninth is not an option's to
  // give.
  for (std::size_t gene = 0; gene < eight.size(); ++gene) {
    eight[gene] = genes[gene].Value();
  }
  return eight;
}

// Compares against the lower-cased extension, so the endings passed in must be in lower case and
// start with the dot; ".PNG" in a file name then matches ".png".
void RequireEnding(const std::filesystem::path& path, std::string_view what,
                   std::initializer_list<std::string_view> endings) {
  const std::string extension = LowerCaseExtension(path);
  if (std::find(endings.begin(), endings.end(), extension) == endings.end()) {
    std::string list;
    for (const std::string_view ending : endings) {
      list += (list.empty() ? "" : " or ") + std::string(ending);
    }
    throw UsageError(std::string(what) + " " + QuotedPath(path) + " must end in " + list);
  }
}

// The callbacks hold a reference to `given`, so it must outlive the app. An option that is not
// given runs no callback and leaves its field at the default.
void DeclareExperiment(CLI::App& app, EvolveArguments& given) {
  AddValue(app, "--select", "STRATEGY",
           "cumulative (the offspring nearest the target becomes the parent, the lowest number on "
           "a tie), single-step (a fresh random selection of genes every generation, a success "
           "only when one is the target) or drift (a uniformly random offspring); give it again "
           "to compare strategies (default: cumulative)",
           [&given](const std::string& value) {
             const Strategy strategy = ParseStrategy(value);
             // A strategy repeated on the command line is kept once, at its first place: drift,
             // cumulative, drift gives drift, cumulative. Without this its runs would be asked for
             // twice.
             if (std::find(given.strategies.begin(), given.strategies.end(), strategy) ==
                 given.strategies.end()) {
               given.strategies.push_back(strategy);
             }
           });
  AddValue(app, "--target", "G1,...,G8",
           "the target genes; the distance is the sum of the absolute gene differences",
           [&given](const std::string& value) { given.target = ParseEightGenes(value); });
  // Stores just the path; its ending is checked in CheckCombination.
  AddValue(
      app, "--target-picture", "FILE",
      "the target as a picture of the screen (.png or .pbm as render makes one: 1280 x 1000, or "
      "640 x 200 in the screen's own pixels); the distance "
      "is the number of pixels that differ from the individual drawn alone, as render "
      "--genes draws it",
      [&given](const std::string& value) { given.target_picture = value; });
  AddValue(app, "--start", "G1,...,G8",
           "the starting genes, typed at the first question (default: the program's defaults); "
           "single-step starts afresh from a random selection each time",
           [&given](const std::string& value) { given.start = ParseEightGenes(value); });
  AddValue(app, "--runs", "R", "how many runs of each strategy (default 100)",
           [&given](const std::string& value) {
             // ParseNumber has already held the value to kMostRuns, which fits an int, so the cast
             // loses nothing. The casts below rest on their own limits in the same way.
             given.runs = static_cast<int>(ParseNumber(value, "number of runs", 1, kMostRuns));
           });
  AddValue(app, "--generations", "G",
           "the most generations of a run (default 200); a run stops at distance 0",
           [&given](const std::string& value) {
             given.generations =
                 static_cast<int>(ParseNumber(value, "number of generations", 1, kMostGenerations));
           });
  AddValue(app, "--first-run", "I",
           "number the runs from I (default 1), to split an experiment into parts whose tables "
           "follow one another",
           [&given](const std::string& value) {
             given.first_run = static_cast<int>(ParseNumber(value, "first run", 1, kMostRuns));
           });
  AddValue(app, "--seed", "S",
           "the clock readings and the chooser's draws of each run come from S and the run's "
           "number only (default: a seed drawn at start, written in the table's heading)",
           [&given](const std::string& value) { given.seed = ParseSeed(value); });
  AddValue(
      app, "-j,--jobs", "N", "run on N threads (default: every core); the results stay the same",
      [&given](const std::string& value) {
        given.threads = static_cast<int>(ParseNumber(value, "number of threads", 1, kMostThreads));
      });
}

// These callbacks only note paths and touch no file. The number of faint lines in the --plot
// description comes from ExperimentPlot, so the help follows that constant.
void DeclareOutputs(CLI::App& app, EvolveArguments& given) {
  AddValue(app, "--csv", "FILE",
           "one row per run per generation: run, strategy, generation, distance, chosen "
           "individual, genes 1..9, after a heading of # lines with the command line, the "
           "version, the date and the seed",
           [&given](const std::string& value) { given.csv = value; });
  AddValue(app, "--records", "DIR",
           "each run's session as DIR/RUN-STRATEGY.keys, which --keys-file, --resume, history "
           "and the window replay exactly",
           [&given](const std::string& value) { given.records = value; });
  AddValue(app, "--plot", "FILE",
           ".svg or .png: per strategy the median distance by generation with its 10-90 % band "
           "and its first " +
               std::to_string(ExperimentPlot::kRunsDrawn) +
               " runs as faint lines, and the generations each run took to reach the target",
           [&given](const std::string& value) { given.plot = value; });
  AddValue(app, "--broods", "FILE.csv",
           "one row per individual per generation: run, strategy, generation, individual, chosen "
           "or not, genes 1..9",
           [&given](const std::string& value) { given.broods = value; });
}

void CheckCombination(const EvolveArguments& given) {
  // The two are equal both when neither target is given and when both are, so one test refuses
  // either case.
  if (given.target.has_value() == given.target_picture.has_value()) {
    throw UsageError("give one target: --target G1,...,G8 or --target-picture FILE");
  }
  if (given.target_picture) {
    RequireEnding(*given.target_picture, "target picture", {".png", ".pbm"});
  }
  if (given.plot) {
    RequireEnding(*given.plot, "plot", {".svg", ".png"});
  }
  // The last run's number is first_run + runs - 1: starting at 9,999,901, 100 runs end exactly at
  // 10,000,000 and pass, while starting one later is refused. Each option is within its own limit
  // there, so only their sum shows it.
  if (static_cast<long long>(given.first_run) + given.runs - 1 > kMostRuns) {
    throw UsageError("runs beyond number " + std::to_string(kMostRuns));
  }
}

}  // namespace

// Gives the name --select accepts, as a view of a literal that stays valid after the call. A value
// without a row in kStrategies yields an empty view.
std::string_view StrategyName(Strategy strategy) {
  for (const NamedStrategy& named : kStrategies) {
    if (named.strategy == strategy) {
      return named.name;
    }
  }
  return {};
}

// The returned app writes into `given` whenever it parses, so the caller must keep `given` alive
// and in place for as long as it uses the app.
std::unique_ptr<CLI::App> DeclareEvolve(EvolveArguments& given) {
  auto app = NewCommand("evolve",
                        "Run selection experiments: every run is a session of the ordinary "
                        "dialogue, headless, in which an automatic chooser types the answers "
                        "(no view alone, then the chosen number) until the target is reached or "
                        "the generations are used up.",
                        given.help);
  DeclareExperiment(*app, given);
  DeclareOutputs(*app, given);
  app->footer(
      "Arguments, inputs and outputs are all checked before anything is written; a bad one is "
      "refused with one line and exit status 2.");
  return app;
}

EvolveArguments ParseEvolveArguments(std::span<const std::string_view> arguments) {
  EvolveArguments given;
  // The app is a temporary that lasts until the end of this statement; what it read stays behind
  // in `given`.
  ParseArguments(*DeclareEvolve(given), arguments, "evolve");
  // Help returns before the combination check, since "evolve --help" alone names no target and
  // would be refused.
  if (given.help) {
    return given;
  }
  CheckCombination(given);
  // The default is added only now because --select appends: had cumulative been there from the
  // start, "--select drift" would run both.
  if (given.strategies.empty()) {
    given.strategies.push_back(Strategy::Cumulative);
  }
  return given;
}

// Nothing is parsed here; the local arguments exist so that the callbacks have something to refer
// to. CLI11 puts the name passed to help before the command's own, so the usage line reads
// "twiglings evolve".
std::string EvolveHelpText() {
  EvolveArguments given;
  return DeclareEvolve(given)->help("twiglings");
}

}  // namespace twig
