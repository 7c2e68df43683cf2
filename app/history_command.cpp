/*
 * Draws one recorded session as its fossil record: the arguments are parsed, the output is
 * checked, the session is replayed, and the picture is written as SVG or PNG. The output is
 * written only after the replay has succeeded, so a refused record leaves no picture.
 */
#include "app/history_command.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/command_line.hpp"
#include "app/exit_status.hpp"
#include "app/fossil_record_bitmap.hpp"
#include "app/fossil_record_svg.hpp"
#include "app/history_arguments.hpp"
#include "app/load_script.hpp"
#include "app/output_file.hpp"
#include "app/session_history.hpp"
#include "formats/png_file.hpp"
#include "formats/whole_file.hpp"
#include "platform/standard_output.hpp"

namespace twig {

namespace {

// A history without generations is refused unless the session ended in a failure report, which is
// still worth drawing.
SessionHistory HistoryOf(const std::filesystem::path& session) {
  SessionHistory history = ReplayHistory(LoadRecording(session));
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
    WriteStandardOutput(HistoryHelpText(), false);
    return kNormalEnd;
  }
  // Checked before the replay, so that an unusable output is refused without running the session.
  CheckWritable(given.output, "output file");
  const SessionHistory history = HistoryOf(given.session);
  if (given.svg) {
    WriteWholeFile(given.output, FossilRecordSvg(history), "SVG file");
  } else {
    WritePng(given.output, DrawFossilRecord(history));
  }
  return kNormalEnd;
}

}  // namespace twig
