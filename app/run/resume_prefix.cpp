#include "app/run/resume_prefix.hpp"

#include <limits>
#include <string>

#include "app/run/load_script.hpp"
#include "formats/quoted_input.hpp"
#include "formats/usage_error.hpp"
#include "session/session_history.hpp"

namespace twig {

namespace {

std::string GenerationsHeld(std::size_t count) {
  return count == 1 ? "1 generation" : std::to_string(count) + " generations";
}

}  // namespace

RecordedSession ResumePrefix(const RecordedSession& session, int generation, std::string_view name,
                             std::optional<TimeOfDay> clock) {
  // Going back needs no picture of the generations, so a record of any length can be resumed;
  // readings that the record does not hold come from where the resumed run takes its own.
  const std::vector<BredGeneration> generations =
      ReplayHistory(session, {clock, std::string(name), true},
                    std::numeric_limits<std::size_t>::max())
          .generations;
  if (generations.empty()) {
    throw UsageError(std::string(name) + " holds no generation to resume at");
  }
  if (generation < 1 || static_cast<std::size_t>(generation) > generations.size()) {
    throw UsageError(std::string(name) + " holds " + GenerationsHeld(generations.size()) +
                     ": --at-generation must be from 1 to " + std::to_string(generations.size()));
  }
  return SessionPrefix(session,
                       generations[static_cast<std::size_t>(generation) - 1].keys_before_question);
}

RecordedSession ResumePrefix(const std::filesystem::path& record, int generation,
                             std::optional<TimeOfDay> clock) {
  return ResumePrefix(LoadRecording(record), generation, QuotedPath(record), clock);
}

}  // namespace twig
