/*
 * Saves each screen as text and, in graphics mode, also as a bitmap under the same number. The
 * constructor only creates and probes the directory; the first Write removes an earlier run's
 * snapshots, so a writer that is never used leaves them in place. When the count outgrows the
 * current name width, the earlier files are renamed before the new one is written.
 */
#include "formats/trace_writer.hpp"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "console/code_page_437.hpp"
#include "console/utf8.hpp"
#include "formats/pbm_file.hpp"
#include "formats/quoted_input.hpp"
#include "formats/whole_file.hpp"
#include "formats/write_error.hpp"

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

// The directory may exist and still refuse new files; only trying tells. The name is fresh, so
// nothing already there, not even a planted link, is opened.
void ProbeWritable(const std::filesystem::path& dir) {
  try {
    // The probe's destructor removes the file again as the block ends.
    const FreshFile probe(dir, "into trace directory", dir);
  } catch (const WriteError& error) {
    // Passed on as a plain runtime_error, since WriteError stands for an output that fails once
    // the run is under way.
    throw std::runtime_error(error.what());
  }
}

std::string SnapshotName(int number, int digits, const char* extension) {
  std::ostringstream name;
  name << std::setw(digits) << std::setfill('0') << number << extension;
  return name.str();
}

}  // namespace

bool IsSnapshotName(const std::string& name) {
  const std::size_t dot = name.find('.');
  // Everything from the first dot counts as the extension: "0001.txt" passes, while "001.txt" is
  // too short and "0001.old.txt" has the wrong ending.
  if (dot < 4 || dot == std::string::npos) {
    return false;
  }
  const std::string extension = name.substr(dot);
  return (extension == ".txt" || extension == ".pbm") &&
         std::all_of(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(dot),
                     [](char c) { return c >= '0' && c <= '9'; });
}

TraceWriter::TraceWriter(std::filesystem::path dir) : dir_(std::move(dir)) {
  std::error_code error;
  std::filesystem::create_directories(dir_, error);
  if (error || !std::filesystem::is_directory(dir_)) {
    throw std::runtime_error("cannot create trace directory " + QuotedPath(dir_) +
                             (error ? ": " + error.message() : ""));
  }
  ProbeWritable(dir_);
}

void TraceWriter::Write(const Screen& screen) {
  if (written_ == 0) {
    RemoveEarlierRun();
  }
  // The count goes up before the files are written, so it is this snapshot's own number. At 10,000
  // Widen runs first and renames 1 to 9,999.
  if (++written_ == first_too_big_) {
    Widen();
  }
  WriteWholeFile(dir_ / SnapshotName(written_, digits_, ".txt"), TraceText(screen), "trace file");
  if (screen.Mode() == ScreenMode::Graphics) {
    WritePbm(dir_ / SnapshotName(written_, digits_, ".pbm"), screen);
  }
}

void TraceWriter::RemoveEarlierRun() const {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir_, error)) {
    // A directory with a snapshot's name is kept, and a file that cannot be removed is passed over
    // without an error.
    if (IsSnapshotName(entry.path().filename().string()) && !entry.is_directory(error)) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

void TraceWriter::Widen() {
  for (int number = 1; number < written_; ++number) {
    for (const char* extension : {".txt", ".pbm"}) {
      std::error_code absent;  // a text screen has no picture
      std::filesystem::rename(dir_ / SnapshotName(number, digits_, extension),
                              dir_ / SnapshotName(number, digits_ + 1, extension), absent);
    }
  }
  ++digits_;
  // Keeps the limit in step with the width: five digits go with 100,000.
  first_too_big_ *= 10;
}

}  // namespace twig
