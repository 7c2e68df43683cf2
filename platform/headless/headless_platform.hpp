#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/headless/trace_writer.hpp"
#include "platform/platform.hpp"

namespace twig {

// The screen lives only in memory; keys come from a script, pressed one at a time as the program
// waits for them; the clock may be fixed; snapshots go to an optional trace.
class HeadlessPlatform final : public Platform {
 public:
  HeadlessPlatform(std::vector<Key> keys, std::optional<TimeOfDay> fixed_clock,
                   std::optional<TraceWriter> trace);

  Key WaitForKey(const Screen& screen) override;
  void DiscardTypeAhead() override {}  // a script is never typed ahead
  TimeOfDay ReadClock() override;
  void SoundBell() override { ++bells_; }
  void Pause(std::chrono::milliseconds /*duration*/) override {}
  void PrinterWrite(std::uint8_t byte) override;
  void Snapshot(const Screen& screen, Checkpoint checkpoint) override;
  std::optional<Key> Attend(const Screen& /*screen*/) override { return std::nullopt; }

  int Bells() const { return bells_; }

 private:
  std::vector<Key> keys_;
  std::size_t next_key_ = 0;
  std::optional<TimeOfDay> fixed_clock_;
  std::optional<TraceWriter> trace_;
  int bells_ = 0;
};

}  // namespace twig
