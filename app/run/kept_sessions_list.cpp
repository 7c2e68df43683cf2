/*
 * Turns a folder of kept sessions into a numbered text menu, and a typed number back into a
 * session to continue. LatestKeptSessions reads and replays the files, KeptSessionsListLines
 * formats the result, and the listing object holds on to it between List and Choose. Choose
 * therefore depends on an earlier List, and it moves the chosen session out of the held list.
 */
#include "app/run/kept_sessions_list.hpp"

#include <limits>

#include "app/run/kept_sessions.hpp"
#include "session/continuation.hpp"
#include "session/session_history.hpp"

namespace twig {

namespace {

constexpr std::size_t kListed = 9;

// "20261231-164239-2.keys" as "2026-12-31 16:42:39 (2)".
std::string StartOf(const std::filesystem::path& path) {
  const std::string name = path.stem().string();
  std::string start = name.substr(0, 4) + "-" + name.substr(4, 2) + "-" + name.substr(6, 2) + " " +
                      name.substr(9, 2) + ":" + name.substr(11, 2) + ":" + name.substr(13, 2);
  // Date, hyphen and time take 15 characters, so a longer stem has its second hyphen at index 15
  // and its number from 16.
  if (name.size() > 15) {
    start += " (" + name.substr(16) + ")";
  }
  return start;
}

std::string GenerationsText(int generations) {
  return std::to_string(generations) + (generations == 1 ? " generation" : " generations");
}

}  // namespace

std::vector<ListedSession> LatestKeptSessions(const std::filesystem::path& folder) {
  std::vector<ListedSession> listed;
  for (const std::filesystem::path& path : KeptSessionsLatestFirst(folder)) {
    // Tested before the reading, so this loop reads and replays no file past the ninth; an
    // unreadable one takes a place too.
    if (listed.size() == kListed) {
      break;
    }
    ListedSession entry{path, ReadKeptSession(path)};
    if (entry.session) {
      entry.generations =
          static_cast<int>(ReplayHistory(*entry.session, {std::nullopt, "the kept session", true},
                                         std::numeric_limits<std::size_t>::max())
                               .generations.size());
    }
    listed.push_back(std::move(entry));
  }
  return listed;
}

std::vector<std::string> KeptSessionsListLines(const std::vector<ListedSession>& sessions) {
  std::vector<std::string> lines = {"The latest kept sessions", ""};
  for (std::size_t at = 0; at < sessions.size(); ++at) {
    const ListedSession& listed = sessions[at];
    std::string line = std::to_string(at + 1) + "  " + StartOf(listed.path);
    // Digit, two spaces and a 19-character start make 22, or 26 with " (2)"; padding to 30 lines
    // up the second column.
    line.resize(30, ' ');
    lines.push_back(line + (listed.session ? GenerationsText(listed.generations) : "unreadable"));
  }
  if (sessions.empty()) {
    lines.emplace_back("No session is kept yet.");
  }
  lines.insert(lines.end(), {"", "A digit continues that session at its last brood;",
                             "any other key closes this list."});
  return lines;
}

std::vector<std::string> KeptSessionsListing::List() {
  listed_ = folder_ ? LatestKeptSessions(*folder_) : std::vector<ListedSession>{};
  return KeptSessionsListLines(listed_);
}

std::optional<Continuation> KeptSessionsListing::Choose(int number) {
  // Until List has run the list is empty, so every number is refused.
  if (number < 1 || static_cast<std::size_t>(number) > listed_.size()) {
    return std::nullopt;
  }
  std::optional<RecordedSession>& chosen = listed_[static_cast<std::size_t>(number) - 1].session;
  if (!chosen) {
    return std::nullopt;
  }
  // Must come before the move below, which leaves *chosen moved-from.
  RecordedSession replayed = ContinuationOf(*chosen);
  return Continuation{std::move(*chosen), std::move(replayed)};
}

}  // namespace twig
