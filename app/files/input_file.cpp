/*
 * Opens an input, or borrows standard input for "-", and reads it whole up to a limit. The
 * constructor examines the descriptor at once, so folders are refused and streams recognised
 * before any reading. System failures become a UsageError that carries the input's name.
 */
#include "app/files/input_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "formats/quoted_input.hpp"
#include "formats/usage_error.hpp"

namespace twig {

namespace {

constexpr std::size_t kReadBytes = std::size_t{1} << 16;

}  // namespace

InputFile::InputFile(const std::filesystem::path& path, std::string_view what)
    : name_(path == "-" ? "standard input" : std::string(what) + " " + QuotedPath(path)),
      descriptor_(path == "-" ? 0 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC)),
      owned_(path != "-") {
  struct stat status {};
  // A failed open skips fstat, so errno still holds the reason of the call that failed.
  if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0) {
    throw UsageError("cannot read " + name_ + ": " + std::strerror(errno));
  }
  if (S_ISDIR(status.st_mode)) {
    throw UsageError(name_ + " is a directory");
  }
  stream_ = S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) || ::isatty(descriptor_) == 1;
}

// The source is left with descriptor -1, so its destructor closes nothing.
InputFile::InputFile(InputFile&& other) noexcept
    : name_(std::move(other.name_)),
      descriptor_(std::exchange(other.descriptor_, -1)),
      owned_(other.owned_),
      stream_(other.stream_) {}

InputFile::~InputFile() {
  if (owned_ && descriptor_ >= 0) {
    ::close(descriptor_);
  }
}

std::string InputFile::ReadWhole(std::size_t most_bytes) const {
  std::string text;
  std::string buffer(kReadBytes, '\0');
  for (;;) {
    const ssize_t got = ::read(descriptor_, buffer.data(), buffer.size());
    // A signal came before any byte was read; nothing is lost by reading again.
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      throw UsageError("cannot read " + name_ + ": " + std::strerror(errno));
    }
    if (got == 0) {
      return text;
    }
    text.append(buffer, 0, static_cast<std::size_t>(got));
    // Checked after each piece, so an endless input is stopped at most 64 KiB past the limit.
    if (text.size() > most_bytes) {
      throw UsageError(name_ + " holds more than " + std::to_string(most_bytes >> 20) + " MiB");
    }
  }
}

}  // namespace twig
