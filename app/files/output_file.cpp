#include "app/files/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "formats/quoted_input.hpp"
#include "formats/usage_error.hpp"
#include "formats/whole_file.hpp"
#include "formats/write_error.hpp"

namespace twig {

namespace {

[[noreturn]] void RefuseOutput(const std::filesystem::path& path, std::string_view what,
                               int error_number) {
  throw UsageError("cannot write " + std::string(what) + " " + QuotedPath(path) + ": " +
                   std::strerror(error_number));
}

int OpenFlags(OutputFile::Start start) {
  return O_WRONLY | O_CREAT | O_CLOEXEC | (start == OutputFile::Start::Empty ? O_TRUNC : O_APPEND);
}

}  // namespace

OutputFile::OutputFile(const std::filesystem::path& path, Start start, std::string_view what)
    : path_(path), what_(what), descriptor_(::open(path.c_str(), OpenFlags(start), 0666)) {
  struct stat status {};
  if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0) {
    RefuseOutput(path, what, errno);
  }
  if (S_ISDIR(status.st_mode)) {
    RefuseOutput(path, what, EISDIR);
  }
  regular_ = S_ISREG(status.st_mode);
  length_ = regular_ ? status.st_size : 0;
}

OutputFile::~OutputFile() {
  if (descriptor_ >= 0) {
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
  if (reader >= 0) {
    ::close(reader);
  }
  return read && last != '\n';
}

void OutputFile::Write(std::string_view piece) {
  const int error = WriteAll(descriptor_, piece);
  if (error != 0) {
    if (regular_) {
      // The part of the piece that went in would leave the file ending mid-key.
      static_cast<void>(::ftruncate(descriptor_, length_));
    }
    throw CannotWrite(what_, path_, error);
  }
  if (regular_) {
    length_ += static_cast<off_t>(piece.size());
  }
}

void CheckWritable(const std::filesystem::path& path, std::string_view what) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) {
      RefuseOutput(path, what, EISDIR);
    }
    if (::access(path.c_str(), W_OK) != 0) {
      RefuseOutput(path, what, errno);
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

}  // namespace twig
