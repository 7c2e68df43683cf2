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
  Show(screen, true);
  TakePageInputs(screen);
  while (typed_.empty()) {
    TellPageWaiting();
    WaitForPageInput();
    TakePageInputs(screen);
  }
  const Key key = typed_.front();
  typed_.pop_front();
  RequestAttentionForTypedKeys();
  return key;
}

void WebPlatform::DiscardTypeAhead() {
  if (shown_ != nullptr) {
    TakePageInputs(*shown_);
  }
  typed_.clear();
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
  return TakeKeyActingBetweenStatements();
}

void WebPlatform::Show(const Screen& screen, bool waiting, bool kept) {
  shown_ = &screen;
  ShowOnPage(screen, {pick_.awaits(screen), kept, waiting});
}

void WebPlatform::TakePageInputs(const Screen& screen) {
  for (std::optional<PageInput> input = TakePageInput(); input; input = TakePageInput()) {
    try {
      const std::vector<Key> keys = input->keys.empty()
                                        ? pick_.keys_at(screen, input->x, input->y, input->way)
                                        : ParseKeyScript(input->keys);
      typed_.insert(typed_.end(), keys.begin(), keys.end());
    } catch (const KeyScriptError&) {
      // A character that code page 437 cannot show: a key the keyboard has no byte for.
      RingPageBell();
    }
  }
}

std::optional<Key> WebPlatform::TakeKeyActingBetweenStatements() {
  const auto found = std::find_if(typed_.begin(), typed_.end(), ActsBetweenStatements);
  if (found == typed_.end()) {
    return std::nullopt;
  }
  const Key key = *found;
  typed_.erase(found);
  RequestAttentionForTypedKeys();
  return key;
}

// A key that acts between statements still waiting gets the next break check.
void WebPlatform::RequestAttentionForTypedKeys() {
  RequestAttention(std::any_of(typed_.begin(), typed_.end(), ActsBetweenStatements));
}

}  // namespace twig
