/*
 * Answers prompts in place of the keyboard while a brood lies ahead. Once watching_ turns false it
 * stays so, and ahead_ is not called again.
 */
#include "platform/watch_pacing.hpp"

#include "platform/navigation_keys.hpp"

namespace twig {

namespace {

constexpr Key kSpace{KeyCode::Character, ' '};

}  // namespace

Key WatchPacing::WaitForKey(const Screen& screen) {
  for (;;) {
    watching_ = watching_ && ahead_();
    if (!watching_) {
      return PlatformDecorator::WaitForKey(screen);
    }
    // Paused, the wait has no limit; otherwise each key passed over starts the full pace again.
    const std::optional<Key> key =
        paused_ ? PlatformDecorator::WaitForKey(screen) : wait_within_(screen, pace_);
    if (!key) {
      return kForwardKey;
    }
    if (*key == kSpace) {
      paused_ = !paused_;
    } else if (*key == kBackKey || *key == kForwardKey) {
      return *key;
    }
  }
}

}  // namespace twig
