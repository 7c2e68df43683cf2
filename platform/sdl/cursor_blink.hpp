#pragma once

#include <cstdint>

namespace twig {

// The input cursor's blink, as the original display's: on for a phase, off for a phase. Times are
// milliseconds on any steady clock.
class CursorBlink {
 public:
  static constexpr std::uint64_t kPhaseMilliseconds = 270;

  // The cursor is on from now, for a whole phase: it is seen at once wherever it moves.
  void Restart(std::uint64_t now);
  bool On() const { return on_; }
  // Whether the cursor has changed by now. A late caller sees one change, not the ones it missed.
  bool Advance(std::uint64_t now);
  std::uint64_t MillisecondsToChange(std::uint64_t now) const;

 private:
  bool on_ = true;
  std::uint64_t next_change_ = kPhaseMilliseconds;
};

}  // namespace twig
