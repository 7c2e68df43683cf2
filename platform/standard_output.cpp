/*
 * Keeps the standard descriptors occupied and remembers the first failed write to stdout for the
 * end of the run.
 */
#include "platform/standard_output.hpp"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>

namespace twig {

namespace {

int first_error = 0;

// Later failures do not replace the first. EIO stands in when errno is 0, so that a failure cannot
// be mistaken for success.
void Check(bool written) {
  if (!written && first_error == 0) {
    first_error = errno != 0 ? errno : EIO;
  }
}

}  // namespace

void ReserveStandardDescriptors() {
  for (int descriptor = 0; descriptor <= 2; ++descriptor) {
    if (::fcntl(descriptor, F_GETFD) < 0) {
      // open takes the lowest free number, which is this one.
      static_cast<void>(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    }
  }
}

void WriteStandardOutput(std::string_view text, bool flush) {
  // A call that succeeds need not reset errno, so an old value could pass for the reason.
  errno = 0;
  Check(std::fwrite(text.data(), 1, text.size(), stdout) == text.size());
  if (flush) {
    Check(std::fflush(stdout) == 0);
  }
}

int StandardOutputError() {
  errno = 0;
  Check(std::fflush(stdout) == 0 && std::ferror(stdout) == 0);
  return first_error;
}

}  // namespace twig
