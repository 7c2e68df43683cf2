#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "platform/platform_decorator.hpp"

namespace twig {

// How long a watched brood stays on the screen unless told otherwise.
inline constexpr std::chrono::milliseconds kDefaultWatchPace{2000};

// Paces a session being watched, in the window or the page, brood by brood. While a brood lies
// ahead, a prompt that gets no key within the pace is answered by Forward; Space pauses and goes
// on; Back and Forward step; other keys are passed over, so that a class bumping the keyboard
// changes nothing. At the first prompt with nothing ahead the keyboard takes over for good.
class WatchPacing final : public PlatformDecorator {
 public:
  // As WaitForKey on the platform watched on, but giving up when no key has come within a time.
  using WaitWithin =
      std::function<std::optional<Key>(const Screen& screen, std::chrono::milliseconds most)>;

  WatchPacing(Platform& inner, WaitWithin wait_within, std::chrono::milliseconds pace,
              std::function<bool()> ahead)
      : PlatformDecorator(inner),
        wait_within_(std::move(wait_within)),
        pace_(pace),
        ahead_(std::move(ahead)) {}

  Key WaitForKey(const Screen& screen) override;

 private:
  WaitWithin wait_within_;
  std::chrono::milliseconds pace_;
  std::function<bool()> ahead_;
  bool watching_ = true;
  bool paused_ = false;
};

}  // namespace twig
