#include "app/run/continue_session.hpp"

#include <limits>

#include "app/history/session_history.hpp"
#include "app/run/kept_sessions.hpp"
#include "formats/quoted_input.hpp"
#include "formats/usage_error.hpp"

namespace twig {

RecordedSession ContinuationOf(const RecordedSession& session) {
  const std::vector<BredGeneration> generations =
      ReplayHistory(session, {std::nullopt, "the kept session", true},
                    std::numeric_limits<std::size_t>::max())
          .generations;
  if (generations.empty()) {
    return session;
  }
  return SessionPrefix(session, generations.back().keys_before_question);
}

RecordedSession ContinueLatestKeptSession() {
  const std::optional<std::filesystem::path> folder = KeptSessionsFolder();
  if (!folder) {
    throw UsageError("no kept session to continue: neither XDG_STATE_HOME nor HOME names a folder");
  }
  for (const std::filesystem::path& path : KeptSessionsLatestFirst(*folder)) {
    if (const std::optional<RecordedSession> session = ReadKeptSession(path)) {
      return ContinuationOf(*session);
    }
  }
  throw UsageError("no kept session to continue in " + QuotedPath(*folder));
}

}  // namespace twig
