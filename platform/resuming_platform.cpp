/*
 * One flag sends each call to the record or to the wrapped platform; WaitForKey alone sets it, and
 * for good.
 */
#include "platform/resuming_platform.hpp"

namespace twig {

Key ResumingPlatform::WaitForKey(const Screen& screen) {
  // Checked before the record is asked, because its key source indexes without a bounds check; an
  // empty record hands over at the first wait.
  if (source_.Exhausted()) {
    handed_over_ = true;
    return PlatformDecorator::WaitForKey(screen);
  }
  return prefix_.WaitForKey(screen);
}

void ResumingPlatform::DiscardTypeAhead() {
  if (!Replaying()) {
    PlatformDecorator::DiscardTypeAhead();
  }
}

TimeOfDay ResumingPlatform::ReadClock() {
  return Replaying() ? prefix_.ReadClock() : PlatformDecorator::ReadClock();
}

void ResumingPlatform::SoundBell() {
  if (!Replaying()) {
    PlatformDecorator::SoundBell();
  }
}

void ResumingPlatform::Pause(std::chrono::milliseconds duration) {
  if (!Replaying()) {
    PlatformDecorator::Pause(duration);
  }
}

std::optional<Key> ResumingPlatform::Attend(const Screen& screen) {
  return Replaying() ? std::nullopt : PlatformDecorator::Attend(screen);
}

}  // namespace twig
