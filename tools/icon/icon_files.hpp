#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "icon_lines.hpp"

namespace twig {

void WriteIconPng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba,
                  int size);

// The pixels as the body of a C++ array of 32-bit ARGB values, for the window to show as its
// icon without reading a file.
std::string IconPixelsSource(const std::vector<std::uint8_t>& rgba);

}  // namespace twig
