#pragma once

#include <cstdint>
#include <string_view>

#include "console/integer.hpp"
#include "console/screen.hpp"

namespace twig {

class Platform;

// Writing text at the cursor: the character primitive with its past-the-end column and window
// scrolling, and the print operations built on it.
class TextOutput {
 public:
  TextOutput(Screen& screen, Platform& printer) : screen_(screen), printer_(printer) {}

  // A character of code 32 or more at the cursor; from column 81 a new line comes first.
  void WriteCharacter(std::uint8_t character);
  // Characters in order with no fit rule: a long text runs on into the next rows.
  void WriteRaw(std::string_view text);
  // Column 1 of the next row; from row 24 or 25 the window scrolls instead.
  void NewLine();
  // The failure report's lines: they move down to row 25, where the whole screen scrolls, row 25
  // included; a report longer than a row runs on by the same rule.
  void ReportNewLine();
  void WriteReportText(std::string_view text);

  // The fit rule: a text longer than the room left on a row that is not at column 1 starts a new
  // line first.
  void PrintText(std::string_view text, bool newline);
  void PrintInteger(Integer value, bool newline);
  // "Illegal function call" outside rows 1..25 and columns 1..80.
  void Locate(Integer row, Integer column);
  void ClearScreen();

  void TogglePrinterCopy() { printer_copy_ = !printer_copy_; }
  // Copies text to the printer when the copy is on (the line editor echoes a finished line).
  void CopyToPrinter(std::string_view text);

 private:
  Screen& screen_;
  Platform& printer_;
  bool printer_copy_ = false;
};

}  // namespace twig
