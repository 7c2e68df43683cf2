/*
 * Tries the kept sessions from the latest back and continues the first that can be read, so a
 * damaged file does not hide an older good one.
 */
#include "app/run/continue_session.hpp"

#include "app/run/kept_sessions.hpp"
#include "formats/quoted_input.hpp"
#include "formats/usage_error.hpp"
#include "session/continuation.hpp"

namespace twig {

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
  // Reached when the folder is missing or empty, too.
  throw UsageError("no kept session to continue in " + QuotedPath(*folder));
}

}  // namespace twig
