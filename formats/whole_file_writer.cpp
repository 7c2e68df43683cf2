/*
 * Sends pieces to one of four places, which the constructor picks once and Write and Finish then
 * follow through the members it set. A named open descriptor is borrowed, an existing target that
 * is not a regular file is opened directly, and otherwise a fresh file takes the pieces, or memory
 * when the folder refuses one. Errors name the path as given, not the link's target.
 */
#include "formats/whole_file_writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "formats/descriptor_name.hpp"
#include "formats/write_error.hpp"

namespace twig {

namespace {

// A folder that takes no new file may still hold a file that takes writing: that file is then
// rewritten in place, as cp does, without the whole-or-nothing promise of a rename.
bool FolderRefusesNewFiles(int error_number) {
  return error_number == EACCES || error_number == EPERM;
}

// Without O_CREAT this opens only what already exists.
int OpenForWriting(const std::filesystem::path& target, bool truncate, std::string_view what,
                   const std::filesystem::path& shown) {
  const int descriptor = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | (truncate ? O_TRUNC : 0));
  if (descriptor < 0) {
    throw CannotWrite(what, shown, errno);
  }
  return descriptor;
}

void WriteInto(int descriptor, std::string_view contents, std::string_view what,
               const std::filesystem::path& shown) {
  if (const int error = WriteAll(descriptor, contents); error != 0) {
    throw CannotWrite(what, shown, error);
  }
}

// The write's error comes before the close's, which may only repeat it.
void CloseAfter(int descriptor, int write_error, std::string_view what,
                const std::filesystem::path& shown) {
  // Closing comes first in the test, so the descriptor is released even after a failed write.
  if (::close(descriptor) != 0 && write_error == 0) {
    throw CannotWrite(what, shown, errno);
  }
  if (write_error != 0) {
    throw CannotWrite(what, shown, write_error);
  }
}

}  // namespace

WholeFileWriter::WholeFileWriter(const std::filesystem::path& path, std::string_view what)
    : shown_(path), what_(what) {
  // opened_here_ stays false, so neither Finish nor the destructor closes a borrowed descriptor.
  if (const std::optional<int> descriptor = OutputDescriptorNamed(path)) {
    descriptor_ = *descriptor;
    return;
  }
  target_ = FinalTarget(path, what);
  struct stat existing {};
  const bool exists = ::stat(target_.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    descriptor_ = OpenForWriting(target_, false, what, path);
    opened_here_ = true;
    return;
  }
  try {
    fresh_.emplace(target_.parent_path(), what, path);
  } catch (const WriteError& error) {
    // Other failures, such as a full disk, are rethrown.
    if (!exists || !FolderRefusesNewFiles(error.ErrorNumber()) ||
        ::access(target_.c_str(), W_OK) != 0) {
      throw;
    }
    holding_ = true;
    return;
  }
  // The rename replaces the old file, so its permission bits are copied first: mode 0100644 gives
  // 0644.
  if (exists && ::fchmod(fresh_->Descriptor(), existing.st_mode & 07777) != 0) {
    throw CannotWrite(what, path, errno);
  }
  descriptor_ = fresh_->Descriptor();
}

WholeFileWriter::~WholeFileWriter() {
  if (opened_here_ && descriptor_ >= 0) {
    ::close(descriptor_);
  }
}

void WholeFileWriter::Write(std::string_view piece) {
  if (holding_) {
    held_ += piece;
  } else {
    WriteInto(descriptor_, piece, what_, shown_);
  }
}

void WholeFileWriter::Finish() {
  if (holding_) {
    const int descriptor = OpenForWriting(target_, true, what_, shown_);
    CloseAfter(descriptor, WriteAll(descriptor, held_), what_, shown_);
  } else if (fresh_) {
    // Closing before the rename lets a late write error leave the old file in place.
    fresh_->Close(what_, shown_);
    fresh_->RenameTo(target_, what_);
  } else if (opened_here_) {
    // Cleared first, since CloseAfter may throw and the destructor would close the descriptor
    // again.
    opened_here_ = false;
    CloseAfter(descriptor_, 0, what_, shown_);
  }
}

}  // namespace twig
