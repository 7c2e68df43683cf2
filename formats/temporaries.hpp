#pragma once

#include <filesystem>
#include <string_view>

namespace twig {

// Every temporary of a whole-file write is named ".twiglings-PID-COUNT-TIME" in the folder of the
// file it becomes.
constexpr std::string_view kTemporaryPrefix = ".twiglings-";

// The temporaries being written, so that a stop signal can remove them before the program ends:
// the signal handler calls RemoveTemporariesInFlight, which is async-signal-safe. Several can be
// under way at once (an experiment streams its table and its brood rows while it writes each
// run's record whole). Note returns the slot to forget, or -1 when the temporary could not be
// noted (a path too long, every slot taken), which Forget ignores.
int NoteTemporaryInFlight(const std::filesystem::path& path) noexcept;
void ForgetTemporaryInFlight(int slot) noexcept;
void RemoveTemporariesInFlight() noexcept;

// Removes, once per folder and process, the temporaries a run killed by SIGKILL left in `folder`:
// regular files of this user, with the temporaries' name, whose writing process has gone, and
// unchanged for over a minute (a process in another container may share the folder).
void RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace twig
