#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "console/platform.hpp"
#include "formats/trace_writer.hpp"

namespace twig {

// The browser page as the program's display, keyboard, clock and bell. The program's prompts block
// in C++; every wait hands control back to the browser (Asyncify) until the page has a key.
class WebPlatform final : public Platform {
 public:
  // The scripted keys are pressed first, one at each wait, as the headless platform presses
  // them; the page's keyboard takes over when they run out. With a trace, every snapshot is also
  // written to the in-memory file system and the canvas is captured for the browser test.
  WebPlatform(std::vector<Key> scripted_keys, std::optional<TimeOfDay> fixed_clock,
              std::optional<TraceWriter> trace);

  Key WaitForKey(const Screen& screen) override;
  void DiscardTypeAhead() override;
  TimeOfDay ReadClock() override;
  void SoundBell() override;
  void Pause(std::chrono::milliseconds duration) override;
  void PrinterWrite(std::uint8_t byte) override;
  void Snapshot(const Screen& screen) override;
  std::optional<Key> Attend(const Screen& screen) override;

 private:
  void Show(const Screen& screen);
  // Moves what the page has typed since the last call into typed_.
  void TakeTypedKeys();
  // The first typed key that acts between statements, taken out of the typed keys.
  std::optional<Key> TakeBreakKey();

  std::deque<Key> scripted_;
  std::deque<Key> typed_;
  std::optional<TimeOfDay> fixed_clock_;
  std::optional<TraceWriter> trace_;
  // The pause before the failure report's key wait shows the report, which is written after the
  // last key wait; the program keeps one screen for the whole session.
  const Screen* shown_ = nullptr;
  double last_frame_ms_ = 0;
};

}  // namespace twig
