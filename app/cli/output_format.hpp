#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>

namespace twig {

// The kinds of picture the tools write.
enum class PictureFormat : std::uint8_t { Png, Pbm, Svg, Gif };

// An output's format, from its name's ending in any case: ".png", ".pbm", ".svg" or ".gif".
// Throws UsageError naming the output and the endings `accepted` allows, in their order, when it
// ends otherwise.
PictureFormat OutputFormat(const std::filesystem::path& output,
                           std::initializer_list<PictureFormat> accepted);

}  // namespace twig
