/*
 * Puts characters on the screen at the cursor and, while the printer copy is on, repeats them and
 * the line breaks to the printer. Printed text ends up in WriteCharacter, which lets a full row
 * leave the cursor past the last column, so the wrap waits for the next character. Locate and
 * ClearScreen move the cursor without telling the printer.
 */
#include "console/text_output.hpp"

#include <algorithm>

#include "console/number_text.hpp"
#include "console/platform.hpp"

namespace twig {

void TextOutput::WriteCharacter(std::uint8_t character) {
  CursorPlace cursor = screen_.Cursor();
  if (cursor.column > Screen::kColumns) {
    NewLine();
    // NewLine has moved the cursor, so the place read before it is stale.
    cursor = screen_.Cursor();
  }
  screen_.WriteCell(cursor.row, cursor.column, character);
  screen_.SetCursor({cursor.row, cursor.column + 1});
  if (printer_copy_) {
    printer_.PrinterWrite(character);
  }
}

void TextOutput::WriteRaw(std::string_view text) {
  for (const char character : text) {
    WriteCharacter(static_cast<std::uint8_t>(character));
  }
}

void TextOutput::NewLine() {
  const CursorPlace cursor = screen_.Cursor();
  if (cursor.row >= Screen::kWindowRows) {
    screen_.ScrollWindow();
    screen_.SetCursor({Screen::kWindowRows, 1});
  } else {
    screen_.SetCursor({cursor.row + 1, 1});
  }
  if (printer_copy_) {
    printer_.PrinterWrite('\n');
  }
}

void TextOutput::ReportNewLine() {
  const CursorPlace cursor = screen_.Cursor();
  if (cursor.row == Screen::kRows) {
    screen_.ScrollWholeScreen();
  }
  // The minimum keeps the cursor on the last row after a scroll.
  screen_.SetCursor({std::min(cursor.row + 1, Screen::kRows), 1});
  if (printer_copy_) {
    printer_.PrinterWrite('\n');
  }
}

void TextOutput::WriteReportText(std::string_view text) {
  for (const char character : text) {
    // Wrapping here first keeps WriteCharacter from calling NewLine, which would scroll the window
    // and pull the cursor up from row 25 to 24.
    if (screen_.Cursor().column > Screen::kColumns) {
      ReportNewLine();
    }
    WriteCharacter(static_cast<std::uint8_t>(character));
  }
}

void TextOutput::PrintText(std::string_view text, bool newline) {
  const int column = screen_.Cursor().column;
  // At column 75 the room is 6; at column 81 it is 0, so even one character starts a new line.
  const auto room = static_cast<std::size_t>(Screen::kColumns + 1 - column);
  if (column != 1 && text.size() > room) {
    NewLine();
  }
  WriteRaw(text);
  if (newline) {
    NewLine();
  }
}

void TextOutput::PrintInteger(Integer value, bool newline) {
  PrintText(NumberText(value), newline);
}

void TextOutput::Locate(Integer row, Integer column) {
  if (row < 1 || row > Screen::kRows || column < 1 || column > Screen::kColumns) {
    throw RuntimeFailure(FailureKind::IllegalFunctionCall);
  }
  screen_.SetCursor({row.Value(), column.Value()});
}

void TextOutput::ClearScreen() {
  screen_.Clear();
  screen_.SetCursor({});
}

void TextOutput::CopyToPrinter(std::string_view text) {
  if (!printer_copy_) {
    return;
  }
  for (const char character : text) {
    printer_.PrinterWrite(static_cast<std::uint8_t>(character));
  }
}

}  // namespace twig
