#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/generation_limit.hpp"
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

// Replays a recorded session headless and keeps every brood drawn and every parent chosen. Throws
// UsageError for a session of more than kMostGenerations.
SessionHistory ReplayHistory(RecordedSession session);

}  // namespace twig
