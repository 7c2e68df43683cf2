#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace twig {

// The most a keys file and a genes file may hold: far beyond any session or picture, and small
// enough that an endless input (/dev/zero) is refused long before memory runs short.
constexpr std::size_t kMostKeysFileBytes = std::size_t{16} << 20;
constexpr std::size_t kMostGenesFileBytes = std::size_t{1} << 20;

// The whole of a file read before the run starts; "-" is standard input. `what` names it in
// messages ("keys file"). Throws UsageError for a file that cannot be read, a folder, or more
// than `most_bytes`.
std::string ReadInputFile(const std::filesystem::path& path, std::string_view what,
                          std::size_t most_bytes);

}  // namespace twig
