#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/gene_table.hpp"
#include "formats/recorded_session.hpp"

namespace twig {

// One generation of a session: the brood as it was drawn and the parent taken from it.
struct BredGeneration {
  GeneTable genes;  // rows 1..brood_size
  int brood_size = 0;
  std::optional<int> chosen;  // none when the run ended at this brood
};

enum class SessionEnding : std::uint8_t { Normal, KeysRanOut, FailureReport };

struct SessionHistory {
  std::vector<BredGeneration> generations;
  SessionEnding ending = SessionEnding::Normal;
  std::string failure;  // the report's message ("Overflow", "*Break*") when it ended in one
};

// The most generations a history holds: enough for any session played by hand, and a bound on
// the memory and the picture of a record made up to be endless.
inline constexpr std::size_t kMostGenerations = 5000;

// Replays a recorded session headless and keeps every brood drawn and every parent chosen. Throws
// UsageError for a session of more than kMostGenerations.
SessionHistory ReplayHistory(RecordedSession session);

}  // namespace twig
