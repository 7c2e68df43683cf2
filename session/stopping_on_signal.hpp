#pragma once

#include "platform/platform_decorator.hpp"
#include "session/stop_signals.hpp"

namespace twig {

// Ends the session with StopRequested at the first key or break check after SIGINT or SIGTERM,
// and when the window closed because of one. It sits below the recording, so a key that comes in
// after the signal is not recorded.
class StoppingOnSignal final : public PlatformDecorator {
 public:
  explicit StoppingOnSignal(Platform& inner) : PlatformDecorator(inner) { WatchStopSignals(); }

  Key WaitForKey(const Screen& screen) override {
    ThrowIfStopRequested();
    try {
      const Key key = PlatformDecorator::WaitForKey(screen);
      ThrowIfStopRequested();
      return key;
    } catch (const SessionEnd&) {
      ThrowIfStopRequested();
      throw;
    }
  }
  std::optional<Key> Attend(const Screen& screen) override {
    const std::optional<Key> key = PlatformDecorator::Attend(screen);
    ThrowIfStopRequested();
    return key;
  }
};

}  // namespace twig
