#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace twig {

// The words of `text` in lines of at most `width` characters (a longer word gets a line of its
// own), joined by '\n' with no newline at the end. A '\n' in `text` always starts a new line.
std::string WrapText(std::string_view text, std::size_t width);

}  // namespace twig
