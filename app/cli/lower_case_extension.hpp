#pragma once

#include <filesystem>
#include <string>

namespace twig {

// The path's extension with its dot, in lower case: an output's format goes by its name's ending,
// whichever case it is written in.
std::string LowerCaseExtension(const std::filesystem::path& path);

}  // namespace twig
