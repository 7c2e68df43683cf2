#include "formats/trace_writer.hpp"

#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "console/code_page_437.hpp"
#include "console/utf8.hpp"
#include "formats/pbm_file.hpp"
#include "formats/whole_file.hpp"

namespace twig {

namespace {

std::string TraceText(const Screen& screen) {
  const CursorPlace cursor = screen.Cursor();
  std::string text = screen.Mode() == ScreenMode::Graphics ? "mode: graphics\n" : "mode: text\n";
  text += "cursor: " + std::to_string(cursor.row) + " " + std::to_string(cursor.column) + "\n";
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      AppendUtf8(text, Cp437ToUnicode(screen.Cell(row, column)));
    }
    text += '\n';
  }
  return text;
}

// The directory may exist and still refuse new files; only trying tells.
void ProbeWritable(const std::filesystem::path& dir) {
  const std::filesystem::path probe = dir / ".twiglings-probe";
  if (!std::ofstream(probe, std::ios::binary)) {
    throw std::runtime_error("trace directory '" + dir.string() + "' is not writable");
  }
  std::error_code ignored;
  std::filesystem::remove(probe, ignored);
}

}  // namespace

TraceWriter::TraceWriter(std::filesystem::path dir) : dir_(std::move(dir)) {
  std::error_code error;
  std::filesystem::create_directories(dir_, error);
  if (error || !std::filesystem::is_directory(dir_)) {
    throw std::runtime_error("cannot create trace directory '" + dir_.string() + "'" +
                             (error ? ": " + error.message() : ""));
  }
  ProbeWritable(dir_);
}

void TraceWriter::Write(const Screen& screen) {
  ++written_;
  std::ostringstream number;
  number << std::setw(4) << std::setfill('0') << written_;
  WriteWholeFile(dir_ / (number.str() + ".txt"), TraceText(screen), "trace file");
  if (screen.Mode() == ScreenMode::Graphics) {
    WritePbm(dir_ / (number.str() + ".pbm"), screen);
  }
}

}  // namespace twig
