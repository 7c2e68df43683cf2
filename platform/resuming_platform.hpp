#pragma once

#include <cstdint>
#include <optional>

#include "platform/headless/headless_platform.hpp"
#include "platform/platform_decorator.hpp"
#include "platform/recorded_session.hpp"
#include "platform/replaying_platform.hpp"

namespace twig {

// Replays the start of a recorded session, then hands over to the platform it wraps. While the
// recorded keys last they are taken, and the clock read, from the record alone: nothing is shown,
// no bell rings, no pause waits, and a break key pressed meanwhile waits for the hand-over. Only
// the snapshots and the printer copy go on to the wrapped platform throughout, so that a trace of
// the resumed run starts as the original's did.
class ResumingPlatform final : public PlatformDecorator {
 public:
  ResumingPlatform(Platform& then, RecordedSession prefix)
      : PlatformDecorator(then),
        keys_left_(prefix.keys.size()),
        prefix_keys_(std::move(prefix.keys), std::nullopt, std::nullopt),
        prefix_(prefix_keys_, std::move(prefix.clock_settings)) {}

  Key WaitForKey(const Screen& screen) override;
  void DiscardTypeAhead() override;
  TimeOfDay ReadClock() override;
  void SoundBell() override;
  void Pause(std::chrono::milliseconds duration) override;
  std::optional<Key> Attend(const Screen& screen) override;

 private:
  // The hand-over comes at the first wait for a key after the recorded keys: the clock readings
  // between the last of them and that wait are the record's too.
  bool Replaying() const { return !handed_over_; }

  std::size_t keys_left_;
  bool handed_over_ = false;
  HeadlessPlatform prefix_keys_;
  ReplayingPlatform prefix_;
};

}  // namespace twig
