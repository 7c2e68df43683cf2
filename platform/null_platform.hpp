#pragma once

#include "console/platform.hpp"

namespace twig {

// A platform with nothing behind it: it shows nothing, has no keyboard (so the keys have run out
// at the first wait), a clock stopped at midnight, and a silent bell and printer. Platforms that
// need only a little of the interface override just that.
class NullPlatform : public Platform {
 public:
  Key WaitForKey(const Screen& /*screen*/) override {
    throw SessionEnd(SessionEnd::Reason::KeysExhausted);
  }
  void DiscardTypeAhead() override {}
  TimeOfDay ReadClock() override { return {}; }
  void SoundBell() override {}
  void Pause(std::chrono::milliseconds /*duration*/) override {}
  void PrinterWrite(std::uint8_t /*byte*/) override {}
  void Snapshot(const Screen& /*screen*/) override {}
  std::optional<Key> Attend(const Screen& /*screen*/) override { return std::nullopt; }
};

}  // namespace twig
