/*
 * Answers each call from the recorded start or from the wrapped platform, as handed_over_ says.
 * During a run WaitForKey turns the flag on, and ReplayAnew turns it off for the next one.
 */
#include "platform/resuming_platform.hpp"

namespace twig {

void ResumingPlatform::ReplayAnew(RecordedSession prefix) {
  source_.Restart(std::move(prefix.keys));
  prefix_.Restart(std::move(prefix.clock_settings));
  handed_over_ = false;
  quiet_ = true;
}

Key ResumingPlatform::WaitForKey(const Screen& screen) {
  if (source_.Exhausted()) {
    handed_over_ = true;
    return PlatformDecorator::WaitForKey(screen);
  }
  // Asking prefix_ rather than source_ counts the key, and that count decides which clock setting
  // is due.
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

void ResumingPlatform::Snapshot(const Screen& screen) {
  // The source is exhausted once its last key is taken, so the snapshot of the moment replayed to
  // passes even before the hand-over.
  if (!quiet_ || source_.Exhausted()) {
    PlatformDecorator::Snapshot(screen);
  }
}

void ResumingPlatform::PrinterWrite(std::uint8_t byte) {
  if (!quiet_ || !Replaying()) {
    PlatformDecorator::PrinterWrite(byte);
  }
}

}  // namespace twig
