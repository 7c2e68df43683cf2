/*
 * Feeds a prompt from a queue that is refilled from a descriptor when it runs empty. Each read
 * goes through the key stream, which yields whole keys and clock settings; the settings are held
 * back until a key is about to be returned or the inner platform takes over. Once the stream has
 * ended and the queue is empty, every wait goes to the inner platform.
 */
#include "platform/streamed_keys.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "formats/key_script.hpp"
#include "formats/pending_stop.hpp"

namespace twig {

namespace {

constexpr std::size_t kReadBytes = 4096;

}  // namespace

void StreamedKeys::WaitForFirstKey() {
  // One read may bring only part of a key, only clock directives, or nothing after a signal, hence
  // the loop.
  while (keys_.empty() && !ended_) {
    ReadMore(true);
  }
}

Key StreamedKeys::WaitForKey(const Screen& screen) {
  try {
    WaitForFirstKey();
    // Still empty here means that the stream has ended.
    if (keys_.empty()) {
      PassOnClockSettings();
      return PlatformDecorator::WaitForKey(screen);
    }
    const Key key = keys_.front();
    keys_.pop_front();
    if (keys_.empty() && !ended_) {
      // A clock directive written right after this key must be known before the clock is read.
      ReadMore(false);
    }
    PassOnClockSettings();
    return key;
  } catch (const KeyScriptError& error) {
    throw StreamedKeysError(std::string("bad key script: ") + error.what());
  } catch (const std::system_error& error) {
    throw StreamedKeysError(error.what());
  }
}

void StreamedKeys::PassOnClockSettings() {
  for (const ClockSetting& setting : clock_settings_) {
    clock_setting_(setting);
  }
  clock_settings_.clear();
}

void StreamedKeys::ReadMore(bool wait) {
  if (PendingStopSignal() != 0) {
    interrupted_();  // the signal came while no read was waiting
  }
  pollfd ready{descriptor_, POLLIN, 0};
  // A timeout of -1 blocks until input or a signal comes; 0 only looks.
  const int polled = ::poll(&ready, 1, wait ? -1 : 0);
  if (polled < 0 && errno == EINTR) {
    interrupted_();
    return;
  }
  char buffer[kReadBytes];
  // When poll found nothing or failed, its result stands in for read's, so a 0 here is the end of
  // the stream only if polled is above 0.
  const ssize_t got = polled > 0 ? ::read(descriptor_, buffer, sizeof buffer) : polled;
  if (got < 0 && errno != EINTR) {
    throw std::system_error(errno, std::generic_category(), "cannot read the keys");
  }
  if (polled == 0 || got < 0) {
    return;
  }
  // Callers check ended_ before reading, so the end is handled, and a cut told, only once.
  ended_ = got == 0;
  RecordedSession session = stream_.Take({buffer, static_cast<std::size_t>(got)}, ended_);
  keys_.insert(keys_.end(), session.keys.begin(), session.keys.end());
  clock_settings_.insert(clock_settings_.end(), session.clock_settings.begin(),
                         session.clock_settings.end());
  if (const std::optional<std::size_t> cut = stream_.CutAt()) {
    TellKeysStopMidKey(name_, *cut);
  }
}

}  // namespace twig
