#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "console/screen.hpp"
#include "console/time_of_day.hpp"

namespace twig {

enum class KeyCode : std::uint8_t {
  Character,  // value: the code page 437 byte typed (32..255)
  Enter,
  Backspace,
  Delete,
  Insert,
  Home,
  End,
  Left,
  Right,
  Up,
  Down,
  Escape,
  Tab,
  CtrlLeft,
  CtrlRight,
  CtrlEnd,
  CtrlLetter,  // value: 'A'..'Z'
  CtrlBreak,
  CtrlNumLock,
  CtrlPrintScreen,
  Function,  // value: 1..12
};

struct Key {
  KeyCode code = KeyCode::Enter;
  std::uint8_t value = 0;

  friend bool operator==(const Key&, const Key&) = default;
};

// Ctrl+Break, Ctrl+Num Lock and Ctrl+Print Screen act between statements, ahead of any key typed
// before them; every other key waits its turn for a prompt.
inline constexpr std::array kKeysActingBetweenStatements = {
    KeyCode::CtrlBreak, KeyCode::CtrlNumLock, KeyCode::CtrlPrintScreen};
constexpr bool ActsBetweenStatements(const Key& key) {
  return std::find(kKeysActingBetweenStatements.begin(), kKeysActingBetweenStatements.end(),
                   key.code) != kKeysActingBetweenStatements.end();
}

// Ends the session from the platform's side: the scripted keys ran out, or the window was closed.
class SessionEnd : public std::runtime_error {
 public:
  enum class Reason : std::uint8_t { KeysExhausted, WindowClosed };
  explicit SessionEnd(Reason reason)
      : std::runtime_error(reason == Reason::KeysExhausted ? "keys exhausted" : "window closed"),
        reason_(reason) {}
  Reason WhyEnded() const { return reason_; }

 private:
  Reason reason_;
};

// The one interface through which the system reaches a display, a keyboard, a clock and a bell.
class Platform {
 public:
  Platform() = default;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  virtual ~Platform() = default;

  // Shows the screen and blocks until a key is pressed. Break keys come back as keys too.
  // Throws SessionEnd when no key can ever come.
  virtual Key WaitForKey(const Screen& screen) = 0;
  // Forgets keys typed ahead (the failure report's request is not answered by them).
  virtual void DiscardTypeAhead() = 0;
  virtual TimeOfDay ReadClock() = 0;
  virtual void SoundBell() = 0;
  // The failure report's short pause before its key wait.
  virtual void Pause(std::chrono::milliseconds duration) = 0;
  // The Ctrl+Print Screen copy of console text output.
  virtual void PrinterWrite(std::uint8_t byte) = 0;
  // The screen at a moment worth a picture: a prompt is about to read its first key, the failure
  // report waits for its key, or the program is about to switch back at its normal end.
  virtual void Snapshot(const Screen& screen) = 0;

  // The break check reads this flag before every drawn line, so it must stay a single relaxed
  // load. A platform raises it when it has something to do between two statements: a break key
  // was noticed, or a frame is due during long drawing. Attend() then does that work and returns
  // the break key, if one was pressed.
  bool NeedsAttention() const { return attention_->load(std::memory_order_relaxed); }
  virtual std::optional<Key> Attend(const Screen& screen) = 0;

 protected:
  void RequestAttention(bool needed) { attention_->store(needed, std::memory_order_relaxed); }
  // A platform that wraps another reads the flag of the one it wraps, which raises it, perhaps
  // from another thread; the break check stays one load either way.
  void ShareAttentionOf(Platform& inner) { attention_ = inner.attention_; }
  // For a platform whose flag is raised from outside the program, through shared memory.
  const std::atomic<bool>& AttentionFlag() const { return *attention_; }

 private:
  std::atomic<bool> own_attention_{false};
  std::atomic<bool>* attention_ = &own_attention_;
};

}  // namespace twig
