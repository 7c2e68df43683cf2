/*
 * Keeps one run's numbered screen snapshots in a locked folder. The constructor creates the
 * folder, takes the lock and then makes its checks, all before an earlier snapshot is touched. The
 * first Write clears out the earlier run; after that a Write takes the next number, renames the
 * older files if that number needs another digit, and writes a text file, plus a bitmap for a
 * graphics screen. The count, the digits and the limit that triggers the renaming move together.
 */
#include "formats/trace_writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "console/code_page_437.hpp"
#include "console/utf8.hpp"
#include "formats/pbm_file.hpp"
#include "formats/quoted_input.hpp"
#include "formats/run_lock.hpp"
#include "formats/whole_file.hpp"
#include "formats/write_error.hpp"

namespace twig {

namespace {

std::string TraceText(const Screen& screen) {
  const CursorPlace cursor = screen.Cursor();
  std::string text = screen.Mode() == ScreenMode::Graphics ? "mode: graphics\n" : "mode: text\n";
  text += "cursor: " + std::to_string(cursor.row) + " " + std::to_string(cursor.column) + "\n";
  for (int row = 1; row <= Screen::kRows; ++row) {
    // Rows and columns count from 1. Blanks at the end of a row are kept, so the text shows the
    // full width of the screen.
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
    // The probe is never renamed to a final name, so its destructor removes it again at the end of
    // this block.
    const FreshFile probe(dir, "into trace directory", dir);
  } catch (const WriteError& error) {
    throw std::runtime_error(error.what());
  }
}

// A directory named like a snapshot could be neither removed nor replaced: the run would fail at
// its first snapshot, after the earlier run's were gone.
void RefuseSnapshotFolders(const std::filesystem::path& dir) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    if (IsSnapshotName(entry.path().filename().string()) &&
        entry.symlink_status(error).type() == std::filesystem::file_type::directory) {
      throw std::runtime_error(QuotedPath(entry.path()) +
                               " is a directory named like a snapshot of the trace folder");
    }
  }
}

// How an earlier run's snapshot starts: its first line, or the PBM header of a 640 x 200 screen.
bool StartsAsSnapshot(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return false;
  }
  // The entry may change after the lstat: O_NOFOLLOW refuses a link put in its place, and
  // O_NONBLOCK keeps the open from waiting on a pipe.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (descriptor < 0) {
    return false;
  }
  // The longest start looked for, "mode: graphics\n", has 15 bytes, so 16 are enough. An empty
  // file or a failed read gives an empty text, which matches nothing.
  char start[16] = {};
  const ssize_t got = ::read(descriptor, start, sizeof start);
  ::close(descriptor);
  const std::string_view text(start, got > 0 ? static_cast<std::size_t>(got) : 0);
  return path.extension() == ".pbm"
             ? text.starts_with("P4\n640 200\n")
             : text.starts_with("mode: text\n") || text.starts_with("mode: graphics\n");
}

bool Exists(const std::filesystem::path& path) {
  struct stat status {};
  // lstat looks at the name itself, so a link whose target is missing still counts as taken.
  return ::lstat(path.c_str(), &status) == 0;
}

// `digits` is a least width: 7 with four digits and ".txt" gives "0007.txt", while a longer number
// is never cut.
std::string SnapshotName(int number, int digits, const char* extension) {
  std::ostringstream name;
  name << std::setw(digits) << std::setfill('0') << number << extension;
  return name.str();
}

}  // namespace

bool IsSnapshotName(const std::string& name) {
  const std::size_t dot = name.find('.');
  if (dot < 4 || dot == std::string::npos) {
    return false;
  }
  // The extension runs from the first dot, so "0001.txt.bak" is no snapshot name.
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
  // The flock lasts while this descriptor is open, so it is kept in lock_ for the writer's
  // lifetime.
  lock_ = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ >= 0 && !LockForTheRun(lock_)) {
    ::close(lock_);
    throw std::runtime_error("trace folder " + QuotedPath(dir_) + " is in use by another run");
  }
  // The probe comes after the lock, so that a folder held by another run gets no file from this
  // one.
  ProbeWritable(dir_);
  RefuseSnapshotFolders(dir_);
}

// The source's lock_ becomes -1; otherwise its destructor would close the descriptor and release
// the lock the new writer relies on.
TraceWriter::TraceWriter(TraceWriter&& other) noexcept
    : dir_(std::move(other.dir_)),
      lock_(std::exchange(other.lock_, -1)),
      written_(other.written_),
      digits_(other.digits_),
      first_too_big_(other.first_too_big_) {}

TraceWriter::~TraceWriter() {
  if (lock_ >= 0) {
    ::close(lock_);
  }
}

void TraceWriter::Write(const Screen& screen) {
  // Removal waits for the first snapshot, so a run that ends before taking one leaves the earlier
  // run's files in place.
  if (written_ == 0) {
    RemoveEarlierRun();
  }
  // Numbers start at 1. At 10000 the older files are widened before the new name is built, so
  // digits_ is already 5 when "10000.txt" is written.
  if (++written_ == first_too_big_) {
    Widen();
  }
  WriteSnapshot(dir_ / SnapshotName(written_, digits_, ".txt"), screen);
  if (screen.Mode() == ScreenMode::Graphics) {
    WriteSnapshot(dir_ / SnapshotName(written_, digits_, ".pbm"), screen);
  }
}

// The earlier run's snapshots are gone, and this run's own names are new: a file there is the
// user's.
void TraceWriter::WriteSnapshot(const std::filesystem::path& path, const Screen& screen) const {
  if (Exists(path)) {
    throw CannotWrite("trace file", path, EEXIST);
  }
  if (path.extension() == ".pbm") {
    WritePbm(path, screen);
  } else {
    WriteWholeFile(path, TraceText(screen), "trace file");
  }
}

void TraceWriter::RemoveEarlierRun() const {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir_, error)) {
    if (IsSnapshotName(entry.path().filename().string()) && StartsAsSnapshot(entry.path())) {
      // A failed removal is not reported here; the file stays, and a later snapshot that needs its
      // name throws.
      std::filesystem::remove(entry.path(), error);
    }
  }
}

void TraceWriter::Widen() {
  // The current number has no file yet, so the loop stops before it: at 10000 it renames 1 to
  // 9999, "0001.txt" becoming "00001.txt".
  for (int number = 1; number < written_; ++number) {
    for (const char* extension : {".txt", ".pbm"}) {
      const std::filesystem::path wider = dir_ / SnapshotName(number, digits_ + 1, extension);
      // rename would silently replace a file that already has the wider name, so that is ruled out
      // first.
      if (Exists(wider)) {
        throw CannotWrite("trace file", wider, EEXIST);
      }
      std::error_code absent;  // a text screen has no picture
      std::filesystem::rename(dir_ / SnapshotName(number, digits_, extension), wider, absent);
    }
  }
  // digits_ grows only after the loop, which builds both the old and the wider names from it; the
  // next widening is then due at 100000.
  ++digits_;
  first_too_big_ *= 10;
}

}  // namespace twig
