/*
 * Joins the program's key waits, break checks and drawing to the page bridge. Each wait or check
 * shows the screen, drains the page's inputs into typed_, and takes a key from that queue. Looks
 * are answered during the drain, while a requested move stays in going_to_ until a key wait finds
 * no key queued.
 */
#include "web/web_platform.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "formats/key_script.hpp"
#include "platform/printer.hpp"
#include "web/page_bridge.hpp"

namespace twig {

WebPlatform::WebPlatform(bool keep_snapshots, PickRule pick)
    : keep_snapshots_(keep_snapshots), pick_(std::move(pick)) {
  ShareAttentionWithPage(AttentionFlag());
}

Key WebPlatform::WaitForKey(const Screen& screen) {
  // Without a deadline the loop ends only once it has a key, so the result holds a value.
  return *WaitForKeyBefore(screen, std::nullopt);
}

std::optional<Key> WebPlatform::WaitForKeyWithin(const Screen& screen,
                                                 std::chrono::milliseconds most) {
  // The deadline is fixed once, so looks and moves that wake the wait do not lengthen it.
  return WaitForKeyBefore(screen, std::chrono::steady_clock::now() + most);
}

std::optional<Key> WebPlatform::WaitForKeyBefore(
    const Screen& screen, std::optional<std::chrono::steady_clock::time_point> deadline) {
  Show(screen, true);
  TakePageInputs(screen);
  std::optional<Key> key = typed_.TakeNext();
  while (!key) {
    if (going_to_ && go_to_) {
      // Cleared before the call, which may not return, so the same move is not made twice.
      const int generation = *std::exchange(going_to_, std::nullopt);
      go_to_(generation);  // ends the run to replay, or rings the bell
    }
    TellPageWaiting();
    if (!deadline) {
      WaitForPageInput();
    } else if (const auto left = *deadline - std::chrono::steady_clock::now();
               left > std::chrono::milliseconds::zero()) {
      // Rounded up: 0.4 ms left waits 1 ms, where truncation would give 0.
      WaitForPageInputWithin(
          static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
    } else {
      break;
    }
    TakePageInputs(screen);
    key = typed_.TakeNext();
  }
  RequestAttention(typed_.HoldsActing());
  return key;
}

Key WebPlatform::WaitForAnyKey(const Screen& screen) {
  taps_are_keys_ = true;
  const Key key = WaitForKey(screen);
  taps_are_keys_ = false;
  return key;
}

void WebPlatform::DiscardTypeAhead() {
  if (shown_ != nullptr) {
    // Inputs still with the page are drained first, or they would turn up as keys after the
    // clearing.
    TakePageInputs(*shown_);
  }
  typed_.Clear();
  RequestAttention(false);
}

TimeOfDay WebPlatform::ReadClock() { return PageTimeOfDay(); }

void WebPlatform::SoundBell() { RingPageBell(); }

void WebPlatform::Pause(std::chrono::milliseconds duration) {
  if (shown_ != nullptr) {
    Show(*shown_, false);
  }
  SleepOnPage(static_cast<int>(duration.count()));
}

void WebPlatform::PrinterWrite(std::uint8_t byte) { PrintToStandardOutput(byte); }

void WebPlatform::Snapshot(const Screen& screen) {
  if (keep_snapshots_) {
    Show(screen, false, true);
  }
}

std::optional<Key> WebPlatform::Attend(const Screen& screen) {
  RequestAttention(false);
  Show(screen, false);
  TakePageInputs(screen);
  const std::optional<Key> key = typed_.TakeActing();
  RequestAttention(typed_.HoldsActing());
  return key;
}

void WebPlatform::Show(const Screen& screen, bool waiting, bool kept) {
  // Only the address is kept, so the screen must outlive later calls to Pause and
  // DiscardTypeAhead.
  shown_ = &screen;
  ShowOnPage(screen, {pick_.awaits(screen), kept, waiting});
}

void WebPlatform::TakePageInputs(const Screen& screen) {
  for (std::optional<PageInput> input = TakePageInput(); input; input = TakePageInput()) {
    if (input->look) {
      TellPagePlace(pick_.place_at(screen, input->x, input->y));
      continue;
    }
    if (input->go_to) {
      going_to_ = input->go_to;
      continue;
    }
    try {
      // Parsing finishes before anything is queued, so a script that fails adds none of its keys.
      const std::vector<Key> keys =
          input->keys.empty() ? KeysOfTap(screen, *input) : ParseKeyScript(input->keys);
      typed_.PushAll(keys);
    } catch (const KeyScriptError&) {
      // A character that code page 437 cannot show: a key the keyboard has no byte for.
      RingPageBell();
    }
  }
}

std::vector<Key> WebPlatform::KeysOfTap(const Screen& screen, const PageInput& tap) const {
  // The tap's position is ignored here; Enter stands for it.
  if (taps_are_keys_) {
    return {Key{KeyCode::Enter}};
  }
  return pick_.keys_at(screen, tap.x, tap.y, tap.way);
}

}  // namespace twig
