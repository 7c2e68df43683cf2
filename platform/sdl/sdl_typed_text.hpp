#pragma once

#include <cstdint>
#include <vector>

namespace twig {

// The characters of a text input event, UTF-8, as the code page 437 bytes the program reads.
// Characters that code page 437 cannot show, and control characters, are not typed.
std::vector<std::uint8_t> TypedCharacters(const char* utf8);

}  // namespace twig
