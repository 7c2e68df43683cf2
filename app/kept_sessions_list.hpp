#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/recorded_session.hpp"

namespace twig {

// One of the latest kept sessions, as F4 lists it.
struct ListedSession {
  std::filesystem::path path;
  std::optional<RecordedSession> session;  // none when it cannot be read
  int generations = 0;
};

// The 9 latest kept sessions of the folder, the latest first, each with its generations counted
// as the history tools count them.
std::vector<ListedSession> LatestKeptSessions(const std::filesystem::path& folder);

// The list over the picture: a digit, the start's date and time, the generations (or
// "unreadable") for each session, and what a key does.
std::vector<std::string> KeptSessionsListLines(const std::vector<ListedSession>& sessions);

}  // namespace twig
