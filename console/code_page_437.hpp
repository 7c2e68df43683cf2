#pragma once

#include <cstdint>
#include <optional>

namespace twig {

// The Unicode character that a code page 437 byte shows (0 and 255 show as blanks).
char32_t Cp437ToUnicode(std::uint8_t byte);

// The code page 437 byte that shows a Unicode character, where there is one.
std::optional<std::uint8_t> UnicodeToCp437(char32_t character);

}  // namespace twig
