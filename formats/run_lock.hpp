#pragma once

#include <filesystem>

namespace twig {

// Two runs sharing a record, a lineage or a trace folder would interleave their writes into a
// file that replays neither, so each run holds an exclusive lock (flock) on those for as long as
// it runs. True when the lock was taken, false when another run holds it. Only regular files and
// folders are locked: a pipe or a device shared by two runs is the user's plan.
bool LockForTheRun(int descriptor);

// Whether another run holds the lock on the file or folder at `path` now, checked before anything
// is touched; false for a path that does not exist or is no regular file or folder.
bool HeldByAnotherRun(const std::filesystem::path& path);

}  // namespace twig
