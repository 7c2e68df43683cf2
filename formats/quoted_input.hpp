#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace twig {

// Bad input as a message shows it: every byte that is not part of a printable character of valid
// UTF-8 escaped (\n, \t, \r, \0, \xNN: C0 and C1 controls, DEL, invalid bytes), and cut after about
// 60 characters with "..." so that a huge or binary input still gives one short line.
std::string ShownInput(std::string_view text);

// The same in single quotes, the ellipsis outside them.
std::string QuotedInput(std::string_view text);

// A file's name in single quotes, escaped the same way but never cut: a message about a file must
// say which file.
std::string QuotedPath(const std::filesystem::path& path);

}  // namespace twig
