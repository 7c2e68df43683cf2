#pragma once

#include <filesystem>
#include <string_view>

namespace twig {

// Every temporary of a whole-file write is named ".twiglings-PID-COUNT-TIME" in the folder of the
// file it becomes.
constexpr std::string_view kTemporaryPrefix = ".twiglings-";

// The temporary being written, if any, so that a stop signal can remove it before the program
// ends: the signal handler calls RemoveTemporaryInFlight, which is async-signal-safe.
void NoteTemporaryInFlight(const std::filesystem::path& path) noexcept;
void ForgetTemporaryInFlight() noexcept;
void RemoveTemporaryInFlight() noexcept;

// Removes, once per folder and process, the temporaries a run killed by SIGKILL left in `folder`:
// regular files of this user, with the temporaries' name, unchanged for over a minute (a write
// under way changes its file all the time).
void RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace twig
