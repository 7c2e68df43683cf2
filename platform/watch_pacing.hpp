#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "platform/platform_decorator.hpp"
#include "platform/sdl/window_platform.hpp"

namespace twig {

// Paces a session being watched in the window, brood by brood. While a brood lies ahead, a prompt
// that gets no key within the pace is answered by Forward; Space pauses and goes on; Back and
// Forward step; other keys are passed over, so that a class bumping the keyboard changes nothing.
// At the first prompt with nothing ahead the keyboard takes over for good.
class WatchPacing final : public PlatformDecorator {
 public:
  WatchPacing(WindowPlatform& window, std::chrono::milliseconds pace, std::function<bool()> ahead)
      : PlatformDecorator(window), window_(window), pace_(pace), ahead_(std::move(ahead)) {}

  Key WaitForKey(const Screen& screen) override;

 private:
  WindowPlatform& window_;
  std::chrono::milliseconds pace_;
  std::function<bool()> ahead_;
  bool watching_ = true;
  bool paused_ = false;
};

}  // namespace twig
