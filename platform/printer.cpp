#include "platform/printer.hpp"

#include <cstdio>

#include "console/code_page_437.hpp"

namespace twig {

void PrintToStandardOutput(std::uint8_t byte) {
  if (byte == '\n') {
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return;
  }
  const char32_t c = Cp437ToUnicode(byte);
  if (c < 0x80) {
    std::fputc(static_cast<int>(c), stdout);
  } else if (c < 0x800) {
    std::fputc(static_cast<int>(0xC0 | (c >> 6)), stdout);
    std::fputc(static_cast<int>(0x80 | (c & 0x3F)), stdout);
  } else {
    std::fputc(static_cast<int>(0xE0 | (c >> 12)), stdout);
    std::fputc(static_cast<int>(0x80 | ((c >> 6) & 0x3F)), stdout);
    std::fputc(static_cast<int>(0x80 | (c & 0x3F)), stdout);
  }
}

}  // namespace twig
