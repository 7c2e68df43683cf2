#pragma once

#include "platform/platform_decorator.hpp"

namespace twig {

// What a kept session is told of the session as it happens.
class SessionKeeper {
 public:
  SessionKeeper() = default;
  SessionKeeper(const SessionKeeper&) = delete;
  SessionKeeper& operator=(const SessionKeeper&) = delete;
  virtual ~SessionKeeper() = default;

  virtual void KeyTaken(const Key& key) = 0;
  virtual void ClockRead(const TimeOfDay& time) = 0;
};

// Tells the keeper every key the program takes and every reading of the clock, in the order they
// happen, as the recording writes them.
class KeepingPlatform final : public PlatformDecorator {
 public:
  KeepingPlatform(Platform& inner, SessionKeeper& keeper)
      : PlatformDecorator(inner), keeper_(keeper) {}

  Key WaitForKey(const Screen& screen) override;
  TimeOfDay ReadClock() override;
  std::optional<Key> Attend(const Screen& screen) override;

 private:
  SessionKeeper& keeper_;
};

}  // namespace twig
