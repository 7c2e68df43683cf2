#include "platform/printer.hpp"

#include <cstdio>
#include <string>

#include "console/code_page_437.hpp"
#include "console/utf8.hpp"

namespace twig {

void PrintToStandardOutput(std::uint8_t byte) {
  std::string text;
  AppendUtf8(text, byte == '\n' ? U'\n' : Cp437ToUnicode(byte));
  std::fputs(text.c_str(), stdout);
  if (byte == '\n') {
    std::fflush(stdout);
  }
}

}  // namespace twig
