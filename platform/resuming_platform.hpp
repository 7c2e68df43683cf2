#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formats/recorded_session.hpp"
#include "platform/null_platform.hpp"
#include "platform/platform_decorator.hpp"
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
        source_(then, std::move(prefix.keys)),
        prefix_(source_, std::move(prefix.clock_settings)) {
    // With nothing to replay, the platform it wraps has the session from the start.
    handed_over_ = source_.Exhausted() && !prefix_.HoldsSettings();
  }

  // Replays another start for the next run, as Back and Forward do. Its printer copy is left out,
  // and so are its snapshots but for that of the moment replayed to: the trace and the printer
  // have the earlier ones already.
  void ReplayAnew(RecordedSession prefix);

  Key WaitForKey(const Screen& screen) override;
  void DiscardTypeAhead() override;
  TimeOfDay ReadClock() override;
  void SoundBell() override;
  void Pause(std::chrono::milliseconds duration) override;
  std::optional<Key> Attend(const Screen& screen) override;
  void Snapshot(const Screen& screen) override;
  void PrinterWrite(std::uint8_t byte) override;

 private:
  // The recorded keys; before the record's first clock reading, the wrapped platform's clock
  // answers, as it would in a replay.
  class RecordedKeys final : public NullPlatform {
   public:
    RecordedKeys(Platform& then, std::vector<Key> keys) : then_(then), keys_(std::move(keys)) {}
    void Restart(std::vector<Key> keys) {
      keys_ = std::move(keys);
      next_ = 0;
    }
    Key WaitForKey(const Screen& /*screen*/) override { return keys_[next_++]; }
    TimeOfDay ReadClock() override { return then_.ReadClock(); }
    bool Exhausted() const { return next_ == keys_.size(); }

   private:
    Platform& then_;
    std::vector<Key> keys_;
    std::size_t next_ = 0;
  };

  // The hand-over comes at the first wait for a key after the recorded keys: the clock readings
  // between the last of them and that wait are the record's too.
  bool Replaying() const { return !handed_over_; }

  RecordedKeys source_;
  ReplayingPlatform prefix_;
  bool handed_over_ = false;
  bool quiet_ = false;
};

}  // namespace twig
