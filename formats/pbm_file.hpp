#pragma once

#include <filesystem>
#include <string>

#include "console/screen.hpp"

namespace twig {

// The lit pixels of the screen as a binary (P4) bitmap of 640 × 200, 1 for a pixel on.
std::string PbmText(const Screen& screen);

// Throws std::runtime_error naming the file when it cannot be written.
void WritePbm(const std::filesystem::path& path, const Screen& screen);

}  // namespace twig
