#include "platform/streamed_keys.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace twig {

namespace {

constexpr std::size_t kReadBytes = 4096;

}  // namespace

Key StreamedKeys::WaitForKey(const Screen& screen) {
  while (keys_.empty() && !ended_) {
    ReadMore(true);
  }
  if (keys_.empty()) {
    return PlatformDecorator::WaitForKey(screen);
  }
  const Key key = keys_.front();
  keys_.pop_front();
  if (keys_.empty() && !ended_) {
    // A clock directive written right after this key must be known before the clock is read.
    ReadMore(false);
  }
  return key;
}

void StreamedKeys::ReadMore(bool wait) {
  pollfd ready{descriptor_, POLLIN, 0};
  const int polled = ::poll(&ready, 1, wait ? -1 : 0);
  if (polled < 0 && errno == EINTR) {
    interrupted_();
    return;
  }
  char buffer[kReadBytes];
  const ssize_t got = polled > 0 ? ::read(descriptor_, buffer, sizeof buffer) : polled;
  if (got < 0 && errno != EINTR) {
    throw std::runtime_error(std::string("cannot read the keys: ") + std::strerror(errno));
  }
  if (polled == 0 || got < 0) {
    return;
  }
  ended_ = got == 0;
  RecordedSession session = stream_.Take({buffer, static_cast<std::size_t>(got)}, ended_);
  keys_.insert(keys_.end(), session.keys.begin(), session.keys.end());
  for (const ClockSetting& setting : session.clock_settings) {
    clock_setting_(setting);
  }
}

}  // namespace twig
