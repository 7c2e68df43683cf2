#pragma once

#include <filesystem>
#include <string_view>

namespace twig {

// Refuses an output whose name does not end in `extension` (".png"; in any case), so that a
// mistyped name cannot replace a file of another kind ("--screenshot s.keys"). "-", a device, a
// FIFO or a socket takes any name. Throws UsageError: "screenshot 's.keys' must end in .png".
void CheckOutputEnding(const std::filesystem::path& path, std::string_view what,
                       std::string_view extension);

}  // namespace twig
