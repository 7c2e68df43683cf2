#pragma once

#include <filesystem>
#include <string_view>

namespace twig {

// Writes the whole file at once; std::runtime_error naming the file (and what it is, e.g. "PBM
// file") when it cannot be written.
void WriteWholeFile(const std::filesystem::path& path, std::string_view contents,
                    std::string_view what);

}  // namespace twig
