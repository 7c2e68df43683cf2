#pragma once

#include "console/platform.hpp"

namespace twig {

// A platform that passes everything on to another, for decorators that watch or change a little of
// the traffic. It shares the inner platform's attention flag, so the break check calls Attend
// exactly when the inner platform needs it.
class PlatformDecorator : public Platform {
 public:
  explicit PlatformDecorator(Platform& inner) : inner_(inner) { ShareAttentionOf(inner); }

  Key WaitForKey(const Screen& screen) override { return inner_.WaitForKey(screen); }
  void DiscardTypeAhead() override { inner_.DiscardTypeAhead(); }
  TimeOfDay ReadClock() override { return inner_.ReadClock(); }
  void SoundBell() override { inner_.SoundBell(); }
  void Pause(std::chrono::milliseconds duration) override { inner_.Pause(duration); }
  void PrinterWrite(std::uint8_t byte) override { inner_.PrinterWrite(byte); }
  void Snapshot(const Screen& screen) override { inner_.Snapshot(screen); }
  std::optional<Key> Attend(const Screen& screen) override { return inner_.Attend(screen); }

 private:
  Platform& inner_;
};

}  // namespace twig
