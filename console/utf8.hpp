#pragma once

#include <string>

namespace twig {

// Appends a character of the Basic Multilingual Plane (all that code page 437 shows) as UTF-8.
void AppendUtf8(std::string& text, char32_t character);

// A byte that continues a character rather than starting one: counting the others counts
// characters, and cutting before one never leaves half a character.
constexpr bool IsUtf8Continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace twig
