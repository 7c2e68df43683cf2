#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace twig {

// The kinds of picture the tools write.
enum class PictureFormat : std::uint8_t { Png, Pbm, Svg, Gif };

// The path's extension with its dot, in lower case: an output's format goes by its name's ending,
// whichever case it is written in.
std::string LowerCaseExtension(const std::filesystem::path& path);

// An output's format, from its name's ending in any case: ".png", ".pbm", ".svg" or ".gif"; "-",
// a device or a FIFO takes `for_a_stream`. Throws UsageError naming the output and the endings
// `accepted` allows, in their order, when it ends otherwise.
PictureFormat OutputFormat(const std::filesystem::path& output,
                           std::initializer_list<PictureFormat> accepted,
                           PictureFormat for_a_stream);

}  // namespace twig
