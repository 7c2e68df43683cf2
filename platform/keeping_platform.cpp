/*
 * Passes each call to the decorated platform first, then reports the result to the keeper before
 * the caller gets it.
 */
#include "platform/keeping_platform.hpp"

namespace twig {

Key KeepingPlatform::WaitForKey(const Screen& screen) {
  const Key key = PlatformDecorator::WaitForKey(screen);
  keeper_.KeyTaken(key);
  return key;
}

TimeOfDay KeepingPlatform::ReadClock() {
  const TimeOfDay time = PlatformDecorator::ReadClock();
  keeper_.ClockRead(time);
  return time;
}

std::optional<Key> KeepingPlatform::Attend(const Screen& screen) {
  const std::optional<Key> key = PlatformDecorator::Attend(screen);
  // Attend may return without a key, and then the keeper hears nothing.
  if (key) {
    keeper_.KeyTaken(*key);
  }
  return key;
}

}  // namespace twig
