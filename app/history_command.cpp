#include "app/history_command.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "app/command_line.hpp"
#include "app/exit_status.hpp"
#include "app/fossil_record_bitmap.hpp"
#include "app/fossil_record_svg.hpp"
#include "app/load_script.hpp"
#include "app/option_reader.hpp"
#include "app/output_file.hpp"
#include "app/session_history.hpp"
#include "formats/png_file.hpp"
#include "formats/whole_file.hpp"

namespace twig {

namespace {

struct HistoryArguments {
  bool help = false;
  std::filesystem::path session;
  std::filesystem::path output;
  bool svg = false;
};

const std::map<std::string_view, OptionWithValue<HistoryArguments>>& OptionsWithValues() {
  static const std::map<std::string_view, OptionWithValue<HistoryArguments>> options = {
      {"-o", [](HistoryArguments& given, std::string_view v) { given.output = v; }},
      {"--output", [](HistoryArguments& given, std::string_view v) { given.output = v; }},
  };
  return options;
}

void SetFlagOrSession(HistoryArguments& given, std::string_view argument) {
  if (argument == "--help" || argument == "-h") {
    given.help = true;
  } else if (argument.starts_with("-") && argument != "-") {
    throw UsageError("unknown history option '" + std::string(argument) + "' (see history --help)");
  } else if (!given.session.empty()) {
    throw UsageError("history draws one session, not '" + given.session.string() + "' and '" +
                     std::string(argument) + "'");
  } else {
    given.session = argument;
  }
}

bool IsSvg(const std::filesystem::path& output) {
  std::string extension = output.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension != ".png" && extension != ".svg") {
    throw UsageError("output '" + output.string() + "' must end in .png or .svg");
  }
  return extension == ".svg";
}

HistoryArguments ParseHistoryArguments(std::span<const std::string_view> arguments) {
  HistoryArguments given;
  ReadOptions<HistoryArguments>(arguments, OptionsWithValues(), SetFlagOrSession, given);
  if (given.help) {
    return given;
  }
  if (given.session.empty()) {
    throw UsageError("no session: give the file that --record wrote");
  }
  if (given.output.empty()) {
    throw UsageError("no output: give -o FILE.png or FILE.svg");
  }
  given.svg = IsSvg(given.output);
  return given;
}

SessionHistory HistoryOf(const std::filesystem::path& session) {
  CommandLine line;
  line.keys_file = session;
  SessionHistory history = ReplayHistory(LoadScript(line));
  // A run that failed before its first brood is a session all the same: its record is the note.
  if (history.generations.empty() && history.ending != SessionEnding::FailureReport) {
    throw UsageError("'" + session.string() + "' holds no generation of a session");
  }
  return history;
}

}  // namespace

int RunHistoryCommand(std::span<const std::string_view> arguments) {
  const HistoryArguments given = ParseHistoryArguments(arguments);
  if (given.help) {
    std::fputs(HistoryHelpText().c_str(), stdout);
    return kNormalEnd;
  }
  CheckWritable(given.output, "output file");
  const SessionHistory history = HistoryOf(given.session);
  if (given.svg) {
    WriteWholeFile(given.output, FossilRecordSvg(history), "SVG file");
  } else {
    WritePng(given.output, DrawFossilRecord(history));
  }
  return kNormalEnd;
}

std::string HistoryHelpText() {
  return R"(Usage: twiglings history SESSION.keys -o FILE.png|FILE.svg
Draw the fossil record of a recorded session: one row per generation, its brood as it was
drawn with each individual in its own cell and the chosen parent framed.

The session (a file written by --record, "-" for standard input) is replayed headless with
its own clock readings. A session that stopped early draws what was bred; one that ended in
a failure report draws up to it and says so below the last row.

  -o, --output FILE       .png (the screen's pixels, 1 bit per pixel) or .svg (the lines as
                          vectors, each individual's genes shown on hover)
  --help                  show this help and exit
)";
}

}  // namespace twig
