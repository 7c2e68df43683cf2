#pragma once

#include "platform/null_platform.hpp"

namespace twig {

// The program with no display and no keyboard: the screen lives only in memory, the keys have run
// out unless a script types them, the clock is the machine's and the bell is counted.
class HeadlessPlatform final : public NullPlatform {
 public:
  TimeOfDay ReadClock() override;
  void SoundBell() override { ++bells_; }
  void PrinterWrite(std::uint8_t byte) override;

  int Bells() const { return bells_; }

 private:
  int bells_ = 0;
};

}  // namespace twig
