/*
 * Each override asks the inner platform first and records what it returned, so a wait that throws
 * writes nothing.
 */
#include "platform/recording_platform.hpp"

#include "formats/key_script.hpp"
#include "formats/recorded_session.hpp"

namespace twig {

Key RecordingPlatform::WaitForKey(const Screen& screen) {
  const Key key = PlatformDecorator::WaitForKey(screen);
  RecordKey(key);
  return key;
}

TimeOfDay RecordingPlatform::ReadClock() {
  const TimeOfDay time = PlatformDecorator::ReadClock();
  write_(ClockDirective(time));
  return time;
}

std::optional<Key> RecordingPlatform::Attend(const Screen& screen) {
  const std::optional<Key> key = PlatformDecorator::Attend(screen);
  // An empty result means no key was taken, so nothing is recorded.
  if (key) {
    RecordKey(*key);
  }
  return key;
}

// Keys from WaitForKey and Attend both pass here, each written as a one-key script.
void RecordingPlatform::RecordKey(const Key& key) { write_(FormatKeyScript({key})); }

}  // namespace twig
