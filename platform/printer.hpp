#pragma once

#include <cstdint>

namespace twig {

// The Ctrl+Print Screen copy goes to standard output, each code page 437 byte as UTF-8.
void PrintToStandardOutput(std::uint8_t byte);

}  // namespace twig
