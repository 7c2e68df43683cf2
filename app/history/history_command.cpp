#include "app/history/history_command.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/files/output_file.hpp"
#include "app/files/output_is_input.hpp"
#include "app/history/fossil_record_bitmap.hpp"
#include "app/history/fossil_record_svg.hpp"
#include "app/history/history_arguments.hpp"
#include "app/history/session_history.hpp"
#include "app/run/load_script.hpp"
#include "formats/png_file.hpp"
#include "formats/quoted_input.hpp"
#include "formats/usage_error.hpp"
#include "formats/whole_file.hpp"
#include "platform/standard_output.hpp"
#include "session/exit_status.hpp"

namespace twig {

namespace {

SessionHistory HistoryOf(const std::filesystem::path& session) {
  SessionHistory history = ReplayHistory(LoadRecording(session));
  // A run that failed before its first brood is a session all the same: its record is the note.
  if (history.generations.empty() && history.ending != SessionEnding::FailureReport) {
    throw UsageError(QuotedPath(session) + " holds no generation of a session");
  }
  return history;
}

// The picture replaces its output whole, so an output that is the record would lose the session.
void CheckOutput(const HistoryArguments& given) {
  CheckWritable(given.output, "output file");
  const RoleOfFile session{given.session, "session record"};
  const RoleOfFile output{given.output, "output file"};
  RefuseOutputThatIsInput({&session, 1}, {&output, 1});
}

}  // namespace

int RunHistoryCommand(std::span<const std::string_view> arguments) {
  const HistoryArguments given = ParseHistoryArguments(arguments);
  if (given.help) {
    WriteStandardOutput(HistoryHelpText(), false);
    return kNormalEnd;
  }
  CheckOutput(given);
  const SessionHistory history = HistoryOf(given.session);
  if (given.svg) {
    WriteWholeFile(given.output, FossilRecordSvg(history), "SVG file");
  } else {
    WritePng(given.output, DrawFossilRecord(history));
  }
  return kNormalEnd;
}

}  // namespace twig
