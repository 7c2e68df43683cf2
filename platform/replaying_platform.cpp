#include "platform/replaying_platform.hpp"

namespace twig {

Key ReplayingPlatform::WaitForKey(const Screen& screen) {
  const Key key = PlatformDecorator::WaitForKey(screen);
  ++keys_taken_;
  return key;
}

TimeOfDay ReplayingPlatform::ReadClock() {
  // A setting whose place lies behind the keys taken is passed over once a later one is due too.
  while (Due(next_setting_ + 1) && settings_[next_setting_].keys_before < keys_taken_) {
    ++next_setting_;
  }
  if (Due(next_setting_)) {
    current_ = settings_[next_setting_++].time;
  }
  return current_ ? *current_ : PlatformDecorator::ReadClock();
}

std::optional<Key> ReplayingPlatform::Attend(const Screen& screen) {
  const std::optional<Key> key = PlatformDecorator::Attend(screen);
  if (key) {
    ++keys_taken_;
  }
  return key;
}

}  // namespace twig
