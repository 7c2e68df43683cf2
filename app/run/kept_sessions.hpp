#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/recorded_session.hpp"

namespace twig {

// Where window sessions are kept: $XDG_STATE_HOME/twiglings/sessions, or
// ~/.local/state/twiglings/sessions when that is not set to an absolute path. None without either.
std::optional<std::filesystem::path> KeptSessionsFolder();

// "YYYYMMDD-HHMMSS.keys" for a session started at `start` (local time), "-2", "-3" … before
// ".keys" for the second and later of the same second.
std::string KeptSessionName(const std::tm& start, int in_second);

// Makes the folder if needed and claims a new name in it for a session starting now (local time),
// as an empty file. Throws WriteError when the folder takes no new file.
std::filesystem::path ClaimKeptSession(const std::filesystem::path& folder);

// The kept sessions of the folder, by their names, the latest first. None when there is no folder.
std::vector<std::filesystem::path> KeptSessionsLatestFirst(const std::filesystem::path& folder);

// A kept session read whole, up to its last whole key; none when it cannot be read.
std::optional<RecordedSession> ReadKeptSession(const std::filesystem::path& path);

// Keeps the folder from growing for ever, losing no work that is wanted: the latest 200 and every
// one written in the last 30 days stay, and so does one that cannot be read. Removes the rest.
void TidyKeptSessions(
    const std::filesystem::path& folder,
    std::filesystem::file_time_type now = std::filesystem::file_time_type::clock::now());

}  // namespace twig
