#include "app/history/history_command.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/cli/command_line.hpp"
#include "app/files/output_file.hpp"
#include "app/files/output_is_input.hpp"
#include "app/history/fossil_record_bitmap.hpp"
#include "app/history/fossil_record_layout.hpp"
#include "app/history/fossil_record_pages.hpp"
#include "app/history/fossil_record_svg.hpp"
#include "app/history/history_arguments.hpp"
#include "app/history/session_history.hpp"
#include "app/run/load_script.hpp"
#include "formats/png_file.hpp"
#include "formats/quoted_input.hpp"
#include "formats/whole_file.hpp"
#include "platform/standard_output.hpp"
#include "session/exit_status.hpp"

namespace twig {

namespace {

SessionHistory HistoryOf(const HistoryArguments& given, const std::filesystem::path& session) {
  SessionHistory history =
      ReplayHistory(LoadRecording(session), {given.clock, QuotedPath(session)});
  // A run that failed before its first brood is a session all the same: its record is the note.
  if (history.generations.empty() && history.ending != SessionEnding::FailureReport) {
    throw UsageError(QuotedPath(session) + " holds no generation of a session");
  }
  return history;
}

FossilRecord RecordIn(const HistoryArguments& given, const SessionHistory& history) {
  const int held = static_cast<int>(history.generations.size());
  const int to = given.to.value_or(held);
  if (to > held || given.from > held) {
    throw UsageError(QuotedPath(given.sessions.front()) + " holds " + std::to_string(held) +
                     (held == 1 ? " generation" : " generations") +
                     ": --from and --to must be from 0 to " + std::to_string(held));
  }
  return RecordOf(history, given.from, to);
}

// The picture replaces its output whole, so an output that is the record would lose the session.
void CheckOutput(const HistoryArguments& given) {
  CheckWritable(given.output, "output file");
  std::vector<RoleOfFile> sessions;
  for (const std::filesystem::path& session : given.sessions) {
    sessions.push_back({session, "session record"});
  }
  const RoleOfFile output{given.output, "output file"};
  RefuseOutputThatIsInput(sessions, {&output, 1});
}

}  // namespace

int RunHistoryCommand(std::span<const std::string_view> arguments) {
  const HistoryArguments given = ParseHistoryArguments(arguments);
  if (given.help) {
    WriteStandardOutput(HistoryHelpText(), false);
    return kNormalEnd;
  }
  if (given.sessions.size() > 1) {
    throw UsageError("history draws one session, not " + std::to_string(given.sessions.size()));
  }
  CheckOutput(given);
  const SessionHistory history = HistoryOf(given, given.sessions.front());
  const FossilRecord record = RecordIn(given, history);
  if (given.svg) {
    WriteWholeFile(given.output, FossilRecordSvg(record, given.cells), "SVG file");
  } else {
    WritePngPages(given.output, DrawFossilRecord(record, given.cells),
                  FossilRecordLayout::kRowPitch,
                  given.aspect_corrected ? AspectCorrected() : PngOptions{});
  }
  return kNormalEnd;
}

}  // namespace twig
