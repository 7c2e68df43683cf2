#include "formats/whole_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <string>

#include "formats/pipe_wait.hpp"
#include "formats/stop_signal_mask.hpp"
#include "formats/temporaries.hpp"
#include "formats/whole_file_writer.hpp"
#include "formats/write_error.hpp"

namespace twig {

namespace {

// Links are followed one at a time, as the kernel does, so that a link whose target does not
// exist yet still names where the file goes.
constexpr int kMostLinksFollowed = 40;

}  // namespace

std::filesystem::path FinalTarget(const std::filesystem::path& path, std::string_view what) {
  std::filesystem::path target = path;
  for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) {
      return target;
    }
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) {
      throw CannotWrite(what, path, error.value());
    }
    // A relative link counts from the folder that holds it: /a/b pointing to c/d leads to /a/c/d.
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  throw CannotWrite(what, path, ELOOP);
}

namespace {

constexpr int kMostNameAttempts = 100;

// Unique within the process by the count, and between processes by the id and the time.
std::string FreshName() {
  static std::atomic<unsigned> count{0};
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" +
         std::to_string(++count) + "-" + std::to_string(now % 1000000);
}

}  // namespace

int WriteAll(int descriptor, std::string_view contents) {
  const bool can_block = CanBlock(descriptor);
  while (!contents.empty()) {
    std::size_t piece = contents.size();
    if (can_block) {
      if (!WaitToTakeAPiece(descriptor)) {
        return EINTR;  // a full pipe would block past the signal
      }
      piece = std::min(piece, std::size_t{PIPE_BUF});  // what a pipe with room takes at once
    }
    const ssize_t written = ::write(descriptor, contents.data(), piece);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return written < 0 ? errno : EIO;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

FreshFile::FreshFile(const std::filesystem::path& folder, std::string_view what,
                     const std::filesystem::path& shown) {
  const std::filesystem::path base = folder.empty() ? std::filesystem::path(".") : folder;
  RemoveStaleTemporaries(base);
  const StopSignalsHeld held;
  // An exclusive create never opens what is already there, a planted link included; the mode
  // 0666 lets the umask decide, as for any new file.
  for (int attempt = 0; attempt < kMostNameAttempts; ++attempt) {
    path_ = base / FreshName();
    descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor_ >= 0 || errno != EEXIST) {
      break;
    }
  }
  if (descriptor_ < 0) {
    throw CannotWrite(what, shown, errno);
  }
  slot_ = NoteTemporaryInFlight(path_);
}

FreshFile::~FreshFile() {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
  }
  if (!kept_) {
    ::unlink(path_.c_str());
  }
  ForgetTemporaryInFlight(slot_);
}

void FreshFile::Close(std::string_view what, const std::filesystem::path& shown) {
  const int result = ::close(descriptor_);
  // Cleared before the throw, so that the destructor does not close the same number again, which
  // may by then belong to another file.
  descriptor_ = -1;
  if (result != 0) {
    throw CannotWrite(what, shown, errno);
  }
}

void FreshFile::RenameTo(const std::filesystem::path& target, std::string_view what) {
  if (::rename(path_.c_str(), target.c_str()) != 0) {
    throw CannotWrite(what, target, errno);
  }
  kept_ = true;
  ForgetTemporaryInFlight(slot_);
  slot_ = -1;
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view contents,
                    std::string_view what) {
  WholeFileWriter writer(path, what);
  writer.Write(contents);
  writer.Finish();
}

}  // namespace twig
