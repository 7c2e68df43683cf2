#include "app/files/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "formats/descriptor_name.hpp"
#include "formats/quoted_input.hpp"
#include "formats/run_lock.hpp"
#include "formats/usage_error.hpp"
#include "formats/whole_file.hpp"
#include "formats/write_error.hpp"
#include "session/stop_signals.hpp"

namespace twig {

namespace {

[[noreturn]] void RefuseOutput(const std::filesystem::path& path, std::string_view what,
                               int error_number) {
  throw UsageError("cannot write " + std::string(what) + " " + QuotedPath(path) + ": " +
                   std::strerror(error_number));
}

// The file is emptied only once the lock is held (Empty), so that a second run refused leaves the
// first run's record whole.
constexpr int kOpenFlags = O_WRONLY | O_CREAT | O_CLOEXEC;

// Unread, the last line might lack its line break, and the first new line would be glued on.
[[noreturn]] void RefuseUnreadable(const std::filesystem::path& path, std::string_view what,
                                   int error_number) {
  throw UsageError("cannot read back " + std::string(what) + " " + QuotedPath(path) +
                   " to append to it: " + std::strerror(error_number));
}

int OpenFlags(OutputFile::Start start) {
  return kOpenFlags | (start == OutputFile::Start::AfterWhatIsThere ? O_APPEND : 0);
}

// Opening a FIFO waits for its reader; a stop signal ends the wait.
int OpenOutput(const std::filesystem::path& path, OutputFile::Start start) {
  for (;;) {
    const int descriptor = ::open(path.c_str(), OpenFlags(start), 0666);
    if (descriptor >= 0 || errno != EINTR) {
      return descriptor;
    }
    ThrowIfStopRequested();
  }
}

}  // namespace

OutputFile::OutputFile(const std::filesystem::path& path, Start start, std::string_view what)
    : path_(path), what_(what) {
  if (const std::optional<int> descriptor = OutputDescriptorNamed(path)) {
    // Written where it stands, as the shell opened it: never emptied, sought or cut back.
    descriptor_ = *descriptor;
    owned_ = false;
    if (::fcntl(descriptor_, F_GETFD) < 0) {
      RefuseOutput(path, what, errno);
    }
    return;
  }
  descriptor_ = OpenOutput(path, start);
  struct stat status {};
  if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0) {
    RefuseOutput(path, what, errno);
  }
  if (S_ISDIR(status.st_mode)) {
    RefuseOutput(path, what, EISDIR);
  }
  if (!LockForTheRun(descriptor_)) {
    throw UsageError(std::string(what) + " " + QuotedPath(path) + " is in use by another run");
  }
  regular_ = S_ISREG(status.st_mode);
  length_ = regular_ ? status.st_size : 0;
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : path_(std::move(other.path_)),
      what_(std::move(other.what_)),
      descriptor_(std::exchange(other.descriptor_, -1)),
      owned_(other.owned_),
      length_(other.length_),
      regular_(other.regular_) {}

void OutputFile::Empty() {
  if (regular_ && ::ftruncate(descriptor_, 0) != 0) {
    RefuseOutput(path_, what_, errno);
  }
  length_ = 0;
}

OutputFile::~OutputFile() {
  if (owned_ && descriptor_ >= 0) {
    ::close(descriptor_);
  }
}

bool OutputFile::EndsMidLine() const {
  if (length_ == 0) {
    return false;
  }
  // The descriptor only writes; a second one reads the last byte.
  const int reader = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  char last = '\n';
  const bool read = reader >= 0 && ::pread(reader, &last, 1, length_ - 1) == 1;
  const int error = errno;
  if (reader >= 0) {
    ::close(reader);
  }
  if (!read) {
    RefuseUnreadable(path_, what_, error);
  }
  return last != '\n';
}

void OutputFile::Write(std::string_view piece) {
  const int error = WriteAll(descriptor_, piece);
  if (error != 0) {
    if (regular_) {
      // The part of the piece that went in would leave the file ending mid-key; the write
      // error is reported whether or not the cut succeeds.
      [[maybe_unused]] const int cut = ::ftruncate(descriptor_, length_);
    }
    if (error == EINTR) {
      ThrowIfStopRequested();
    }
    throw CannotWrite(what_, path_, error);
  }
  if (regular_) {
    length_ += static_cast<off_t>(piece.size());
  }
}

void OutputFile::CutBack(off_t length) {
  if (!regular_) {
    return;
  }
  if (::ftruncate(descriptor_, length) != 0) {
    throw CannotWrite(what_, path_, errno);
  }
  length_ = length;
}

void CheckWritable(const std::filesystem::path& path, std::string_view what) {
  if (const std::optional<int> descriptor = OutputDescriptorNamed(path)) {
    if (::fcntl(*descriptor, F_GETFD) < 0) {
      RefuseOutput(path, what, errno);
    }
    return;
  }
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) {
      RefuseOutput(path, what, EISDIR);
    }
    if (::access(path.c_str(), W_OK) != 0) {
      RefuseOutput(path, what, errno);
    }
    if (HeldByAnotherRun(path)) {
      throw UsageError(std::string(what) + " " + QuotedPath(path) + " is in use by another run");
    }
    return;
  }
  if (errno != ENOENT) {
    RefuseOutput(path, what, errno);
  }
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    RefuseOutput(path, what, errno);
  }
}

void CheckReadableBack(const std::filesystem::path& path, std::string_view what) {
  struct stat status {};
  if (OutputDescriptorNamed(path) || ::stat(path.c_str(), &status) != 0 ||
      !S_ISREG(status.st_mode) || status.st_size == 0) {
    return;
  }
  const int reader = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (reader < 0) {
    RefuseUnreadable(path, what, errno);
  }
  ::close(reader);
}

bool IsStreamOutput(const std::filesystem::path& path) {
  if (OutputDescriptorNamed(path)) {
    return true;
  }
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

}  // namespace twig
