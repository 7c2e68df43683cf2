/*
 * Reads a whole file or standard input into a string, up to a byte limit, and turns each failure
 * into a UsageError that names the input. InputDescriptor closes what it opened on every way out,
 * thrown errors included.
 */
#include "app/input_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/command_line.hpp"

namespace twig {

namespace {

class InputDescriptor {
 public:
  // "-" stands for descriptor 0, which belongs to the process and is therefore never closed here.
  // A file of that name can be reached as "./-".
  explicit InputDescriptor(const std::filesystem::path& path)
      : descriptor_(path == "-" ? 0 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC)),
        owned_(path != "-") {}
  // A copy would close the same descriptor a second time.
  InputDescriptor(const InputDescriptor&) = delete;
  InputDescriptor& operator=(const InputDescriptor&) = delete;
  ~InputDescriptor() {
    if (owned_ && descriptor_ >= 0) {
      ::close(descriptor_);
    }
  }
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
  bool owned_;
};

std::string Named(const std::filesystem::path& path, std::string_view what) {
  return path == "-" ? "standard input" : std::string(what) + " '" + path.string() + "'";
}

[[noreturn]] void RefuseInput(const std::filesystem::path& path, std::string_view what,
                              int error_number) {
  throw UsageError("cannot read " + Named(path, what) + ": " + std::strerror(error_number));
}

}  // namespace

std::string ReadInputFile(const std::filesystem::path& path, std::string_view what,
                          std::size_t most_bytes) {
  const InputDescriptor input(path);
  struct stat status {};
  // Whichever call fails, open or fstat, has just set errno, as the second is skipped when the
  // first failed.
  if (input.Get() < 0 || ::fstat(input.Get(), &status) != 0) {
    RefuseInput(path, what, errno);
  }
  if (S_ISDIR(status.st_mode)) {
    throw UsageError(Named(path, what) + " is a directory");
  }
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(input.Get(), buffer, sizeof buffer);
    // A signal interrupted the read before any byte arrived, so it is tried again.
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      RefuseInput(path, what, errno);
    }
    if (got == 0) {
      return text;
    }
    text.append(buffer, static_cast<std::size_t>(got));
    // Tested after each block, so the text passes the limit by at most one buffer, and an input of
    // exactly `most_bytes` is accepted. The message shows whole MiB: 16 << 20 prints as 16.
    if (text.size() > most_bytes) {
      throw UsageError(Named(path, what) + " holds more than " + std::to_string(most_bytes >> 20) +
                       " MiB");
    }
  }
}

}  // namespace twig
