/*
 * Runs the history command: it parses the arguments, checks the output, replays each session into
 * a SessionHistory, checks the asked range against them, joins them into one FossilRecord and
 * draws that as SVG or PNG. The writing comes last, so a refusal in any earlier step leaves the
 * output as it was. The histories stay in one vector for the whole run, because the branches point
 * into it.
 */
#include "app/history/history_command.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/cli/command_line.hpp"
#include "app/files/output_file.hpp"
#include "app/files/output_is_input.hpp"
#include "app/history/fossil_record_pages.hpp"
#include "app/history/history_arguments.hpp"
#include "app/run/load_script.hpp"
#include "formats/png_file.hpp"
#include "formats/quoted_input.hpp"
#include "formats/whole_file.hpp"
#include "pictures/fossil_record_bitmap.hpp"
#include "pictures/fossil_record_layout.hpp"
#include "pictures/fossil_record_svg.hpp"
#include "platform/standard_output.hpp"
#include "session/exit_status.hpp"
#include "session/session_history.hpp"

namespace twig {

namespace {

// The clock option and the session's quoted name go along with the replay. An empty history passes
// only if it ended in a failure report.
SessionHistory HistoryOf(const HistoryArguments& given, const std::filesystem::path& session) {
  SessionHistory history =
      ReplayHistory(LoadRecording(session), {given.clock, QuotedPath(session)});
  // A run that failed before its first brood is a session all the same: its record is the note.
  if (history.generations.empty() && history.ending != SessionEnding::FailureReport) {
    throw UsageError(QuotedPath(session) + " holds no generation of a session");
  }
  return history;
}

// A history without generations counts as 0, and so does an empty list.
int Longest(const std::vector<SessionHistory>& histories) {
  int longest = 0;
  for (const SessionHistory& history : histories) {
    longest = std::max(longest, static_cast<int>(history.generations.size()));
  }
  return longest;
}

// The range is checked against the longest branch.
void CheckRange(const HistoryArguments& given, const std::vector<SessionHistory>& histories) {
  const int held = Longest(histories);
  // A missing --to counts as 0 here and so passes. With branches of 12 and 20 generations, --to 15
  // is accepted although the shorter one ends before it. If no branch holds a generation, only 0
  // fits.
  if (given.to.value_or(0) > held || given.from > held) {
    const std::string name = histories.size() == 1 ? QuotedPath(given.sessions.front())
                                                   : std::string("the longest session");
    throw UsageError(name + " holds " + std::to_string(held) +
                     (held == 1 ? " generation" : " generations") +
                     ": --from and --to must be from 0 to " + std::to_string(held));
  }
}

// The picture replaces its output whole, so an output that is the record would lose the session.
void CheckOutput(const HistoryArguments& given) {
  CheckWritable(given.output, "output file");
  std::vector<RoleOfFile> sessions;
  for (const std::filesystem::path& session : given.sessions) {
    sessions.push_back({session, "session record"});
  }
  const RoleOfFile output{given.output, "output file"};
  // The single output is passed as a range of one element, made from its address.
  RefuseOutputThatIsInput(sessions, {&output, 1});
}

}  // namespace

int RunHistoryCommand(std::span<const std::string_view> arguments) {
  const HistoryArguments given = ParseHistoryArguments(arguments);
  if (given.help) {
    WriteStandardOutput(HistoryHelpText(), false);
    return kNormalEnd;
  }
  // Comes before the replays, so an unusable output is refused without running a session.
  CheckOutput(given);
  std::vector<SessionHistory> histories;
  for (const std::filesystem::path& session : given.sessions) {
    histories.push_back(HistoryOf(given, session));
  }
  CheckRange(given, histories);
  std::vector<RecordedBranch> branches;
  // Pointers are taken only after the last push_back: a growing vector moves its elements and
  // would leave earlier pointers dangling. `histories` must not change while the branches are in
  // use.
  for (std::size_t branch = 0; branch < histories.size(); ++branch) {
    branches.push_back({&histories[branch], QuotedPath(given.sessions[branch])});
  }
  // Without --to the record runs to the end of the longest branch.
  const FossilRecord record = RecordOf(branches, given.from, given.to.value_or(Longest(histories)));
  if (given.svg) {
    WriteWholeFile(given.output, FossilRecordSvg(record, given.cells), "SVG file");
  } else {
    WritePngPages(given.output, DrawFossilRecord(record, given.cells),
                  FossilRecordLayout::kRowPitch, PicturePixels(given.display_pixels));
  }
  return kNormalEnd;
}

}  // namespace twig
