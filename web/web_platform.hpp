#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "console/platform.hpp"
#include "platform/pick_rule.hpp"
#include "platform/typed_keys.hpp"
#include "web/page_bridge.hpp"

namespace twig {

// The browser page as the program's display, keyboard, clock and bell. The program runs in a Web
// Worker and blocks there at its prompts; the page sends keys and taps through shared memory and
// raises the attention flag, also in shared memory, for break keys and for frames of long drawing.
// So a break check costs a load of that flag, as on the desktop.
class WebPlatform final : public Platform {
 public:
  // With kept snapshots, the page keeps every snapshot for the browser test.
  WebPlatform(bool keep_snapshots, PickRule pick);

  Key WaitForKey(const Screen& screen) override;
  // As WaitForKey, but gives up when no key has come within `most` (for a session watched).
  std::optional<Key> WaitForKeyWithin(const Screen& screen, std::chrono::milliseconds most);
  void DiscardTypeAhead() override;
  TimeOfDay ReadClock() override;
  void SoundBell() override;
  void Pause(std::chrono::milliseconds duration) override;
  void PrinterWrite(std::uint8_t byte) override;
  void Snapshot(const Screen& screen) override;
  std::optional<Key> Attend(const Screen& screen) override;

  // Waits for any key; a tap on the screen is one too, since such a screen has nothing to pick.
  Key WaitForAnyKey(const Screen& screen);

  // Where a move to a generation's brood goes, asked at a wait for a key; nothing without it.
  void SetGoTo(std::function<void(int generation)> go_to) { go_to_ = std::move(go_to); }

 private:
  std::optional<Key> WaitForKeyBefore(
      const Screen& screen, std::optional<std::chrono::steady_clock::time_point> deadline);
  // A screen that waits for a key is shown with its text, for the screen reader's mirror.
  void Show(const Screen& screen, bool waiting, bool kept = false);
  // Moves what the page has sent into typed_; a tap becomes the keys it stands for, a look is
  // answered with the individual whose place it is, and a move waits for the next wait for a key.
  void TakePageInputs(const Screen& screen);
  std::vector<Key> KeysOfTap(const Screen& screen, const PageInput& tap) const;

  bool keep_snapshots_;
  PickRule pick_;
  TypedKeys typed_;
  // The pause before the failure report's key wait shows the report, which is written after the
  // last key wait; the program keeps one screen for the whole session.
  const Screen* shown_ = nullptr;
  bool taps_are_keys_ = false;
  std::function<void(int generation)> go_to_;
  std::optional<int> going_to_;
};

}  // namespace twig
