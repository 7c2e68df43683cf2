#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "console/time_of_day.hpp"
#include "drawing/gene_table.hpp"
#include "formats/recorded_session.hpp"
#include "session/generation_limit.hpp"

namespace twig {

// One generation of a session: a brood drawn, and the parent taken from it if the session got
// that far. Every tool that counts generations counts these.
struct BredGeneration {
  GeneTable genes;  // rows 1..brood_size
  int brood_size = 0;
  std::optional<int> chosen;  // none when the run ended at this brood
  // After the choice: every row holds the chosen genes 1 to 8 and its own gene 9.
  std::optional<GeneTable> after_choice;
  // How many of the record's keys had been taken when the generation first asked for its parent:
  // where a resumed run hands over. A record that stops before that question hands over where it
  // stops: after its last key, or before the key that ended it in a failure report.
  std::size_t keys_before_question = 0;
};

enum class SessionEnding : std::uint8_t { Normal, KeysRanOut, FailureReport };

struct SessionHistory {
  std::optional<GeneTable> start;  // the starting biomorph in row 1, once it was drawn
  std::vector<BredGeneration> generations;
  SessionEnding ending = SessionEnding::Normal;
  std::string failure;  // the report's message ("Overflow", "*Break*") when it ended in one
};

// Where a replayed record's clock readings come from when the record holds none for a reading:
// the fixed time given, or, without one, the live clock where that will do.
struct ReplayClock {
  std::optional<TimeOfDay> fixed;  // --clock
  std::string record;              // the record's name as messages show it
  bool live_will_do = false;       // otherwise such a reading is refused
};

// Replays a recorded session headless and keeps every brood drawn, every parent chosen and the
// moment of every question. Throws UsageError for a session of more than `most_generations`, and
// for one that reads the clock where it holds no reading, unless `clock` says where it comes from.
SessionHistory ReplayHistory(RecordedSession session, const ReplayClock& clock,
                             std::size_t most_generations = kMostGenerations);

}  // namespace twig
