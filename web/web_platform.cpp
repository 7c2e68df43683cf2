#include "web/web_platform.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "formats/key_script.hpp"
#include "platform/printer.hpp"
#include "web/page_bridge.hpp"

namespace twig {

namespace {

// Long drawing hands the browser a frame this often, so the picture grows and break keys arrive.
constexpr double kFrameIntervalMs = 50;

}  // namespace

WebPlatform::WebPlatform(std::vector<Key> scripted_keys, std::optional<TimeOfDay> fixed_clock,
                         std::optional<TraceWriter> trace)
    : scripted_(scripted_keys.begin(), scripted_keys.end()),
      fixed_clock_(fixed_clock),
      trace_(std::move(trace)) {
  // The page cannot interrupt running code, so every break check looks at the frame clock.
  RequestAttention(true);
}

Key WebPlatform::WaitForKey(const Screen& screen) {
  Show(screen);
  if (!scripted_.empty()) {
    const Key key = scripted_.front();
    scripted_.pop_front();
    return key;
  }
  TakeTypedKeys();
  while (typed_.empty()) {
    WaitForKeyOnPage();
    TakeTypedKeys();
  }
  const Key key = typed_.front();
  typed_.pop_front();
  return key;
}

void WebPlatform::DiscardTypeAhead() {
  TakeTypedKeys();
  typed_.clear();
}

TimeOfDay WebPlatform::ReadClock() { return fixed_clock_ ? *fixed_clock_ : PageTimeOfDay(); }

void WebPlatform::SoundBell() { RingPageBell(); }

void WebPlatform::Pause(std::chrono::milliseconds duration) {
  if (shown_ != nullptr) {
    Show(*shown_);
  }
  SleepOnPage(static_cast<int>(duration.count()));
}

void WebPlatform::PrinterWrite(std::uint8_t byte) { PrintToStandardOutput(byte); }

void WebPlatform::Snapshot(const Screen& screen) {
  if (trace_) {
    trace_->Write(screen);
    Show(screen);
    CaptureCanvas();
  }
}

std::optional<Key> WebPlatform::Attend(const Screen& screen) {
  if (PageMilliseconds() - last_frame_ms_ >= kFrameIntervalMs) {
    Show(screen);
    YieldToPage();
    TakeTypedKeys();
  }
  return TakeBreakKey();
}

void WebPlatform::Show(const Screen& screen) {
  shown_ = &screen;
  ShowOnPage(screen);
  last_frame_ms_ = PageMilliseconds();
}

void WebPlatform::TakeTypedKeys() {
  for (std::string typed = TakeTypedKeyFromPage(); !typed.empty(); typed = TakeTypedKeyFromPage()) {
    try {
      const std::vector<Key> keys = ParseKeyScript(typed);
      typed_.insert(typed_.end(), keys.begin(), keys.end());
    } catch (const KeyScriptError&) {
      // A character that code page 437 cannot show: a key the keyboard has no byte for.
      RingPageBell();
    }
  }
}

std::optional<Key> WebPlatform::TakeBreakKey() {
  const auto found = std::find_if(typed_.begin(), typed_.end(), ActsBetweenStatements);
  if (found == typed_.end()) {
    return std::nullopt;
  }
  const Key key = *found;
  typed_.erase(found);
  return key;
}

}  // namespace twig
