#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/recorded_session.hpp"
#include "session/back_and_forward.hpp"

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

// F4's list of the sessions kept in a folder, if there is one.
class KeptSessionsListing final : public KeptSessionsMenu {
 public:
  explicit KeptSessionsListing(std::optional<std::filesystem::path> folder)
      : folder_(std::move(folder)) {}

  std::vector<std::string> List() override;
  std::optional<Continuation> Choose(int number) override;

 private:
  std::optional<std::filesystem::path> folder_;
  std::vector<ListedSession> listed_;
};

}  // namespace twig
