/*
 * Cuts a recorded session down to what comes before one chosen generation: load the record, list
 * the key count before each choice, check the generation against that list, then cut.
 */
#include "app/resume_prefix.hpp"

#include <string>

#include "app/choice_points.hpp"
#include "app/command_line.hpp"
#include "app/load_script.hpp"
#include "formats/quoted_input.hpp"

namespace twig {

namespace {

std::string GenerationsHeld(std::size_t count) {
  return count == 1 ? "1 generation" : std::to_string(count) + " generations";
}

}  // namespace

RecordedSession ResumePrefix(const std::filesystem::path& record, int generation) {
  const RecordedSession session = LoadRecording(record);
  const std::vector<std::size_t> choices = KeysBeforeEachChoice(session);
  if (choices.empty()) {
    throw UsageError(QuotedPath(record) + " holds no generation to resume at");
  }
  // The test against 1 comes first, so the cast never turns a negative number into a huge one.
  // With 3 choices, 1 to 3 pass, and 3 reads choices[2].
  if (generation < 1 || static_cast<std::size_t>(generation) > choices.size()) {
    throw UsageError(QuotedPath(record) + " holds " + GenerationsHeld(choices.size()) +
                     ": --at-generation must be from 1 to " + std::to_string(choices.size()));
  }
  return SessionPrefix(session, choices[static_cast<std::size_t>(generation) - 1]);
}

}  // namespace twig
