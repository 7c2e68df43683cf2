#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace twig {

// Output files are opened, or at least tried, before the run starts, so that a path that cannot be
// written is a usage error and never a failure halfway through. `what` names the file in the
// message ("record file").

// Opens the file for writing (std::ios::app to append). Throws UsageError.
std::ofstream OpenOutputFile(const std::filesystem::path& path, std::ios::openmode mode,
                             std::string_view what);

// Tries the path for a file written later by someone else, leaving nothing new behind. Throws
// UsageError.
void CheckWritable(const std::filesystem::path& path, std::string_view what);

}  // namespace twig
