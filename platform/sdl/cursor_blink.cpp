/*
 * Keeps the time of the next change and flips the cursor when a call finds it reached.
 */
#include "platform/sdl/cursor_blink.hpp"

namespace twig {

void CursorBlink::Restart(std::uint64_t now) {
  on_ = true;
  next_change_ = now + kPhaseMilliseconds;
}

bool CursorBlink::Advance(std::uint64_t now) {
  if (now < next_change_) {
    return false;
  }
  on_ = !on_;
  next_change_ += kPhaseMilliseconds;
  // Called at 600 for a change due at 270, 540 is past too, so the next comes at 870.
  if (next_change_ <= now) {
    next_change_ = now + kPhaseMilliseconds;
  }
  return true;
}

std::uint64_t CursorBlink::MillisecondsToChange(std::uint64_t now) const {
  return now < next_change_ ? next_change_ - now : 0;
}

}  // namespace twig
