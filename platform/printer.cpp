/*
 * Prints one byte per call, keeping no state between calls.
 */
#include "platform/printer.hpp"

#include <string>

#include "console/code_page_437.hpp"
#include "console/utf8.hpp"
#include "platform/standard_output.hpp"

namespace twig {

void PrintToStandardOutput(std::uint8_t byte) {
  std::string text;
  // Code page 437 has a graphic for byte 10 too, so a newline bypasses the conversion.
  AppendUtf8(text, byte == '\n' ? U'\n' : Cp437ToUnicode(byte));
  WriteStandardOutput(text, byte == '\n');
}

}  // namespace twig
