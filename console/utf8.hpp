#pragma once

#include <string>

namespace twig {

// Appends a character of the Basic Multilingual Plane (all that code page 437 shows) as UTF-8.
void AppendUtf8(std::string& text, char32_t character);

}  // namespace twig
