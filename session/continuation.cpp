/*
 * Replays the session to learn how many keys precede its last generation's question, then keeps
 * that much of it.
 */
#include "session/continuation.hpp"

#include <limits>
#include <optional>
#include <vector>

#include "session/session_history.hpp"

namespace twig {

RecordedSession ContinuationOf(const RecordedSession& session) {
  // The largest limit, so that back() is the session's last generation.
  const std::vector<BredGeneration> generations =
      ReplayHistory(session, {std::nullopt, "the kept session", true},
                    std::numeric_limits<std::size_t>::max())
          .generations;
  if (generations.empty()) {
    return session;
  }
  return SessionPrefix(session, generations.back().keys_before_question);
}

}  // namespace twig
