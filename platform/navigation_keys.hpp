#pragma once

#include <functional>
#include <utility>

#include "platform/platform_decorator.hpp"

namespace twig {

// The keys that move through kept sessions in the window.
inline constexpr Key kBackKey{KeyCode::Function, 2};
inline constexpr Key kForwardKey{KeyCode::Function, 3};
inline constexpr Key kKeptSessionsKey{KeyCode::Function, 4};

// Hands the keys that move through a kept session (Back, Forward, the list of kept sessions) to
// the session before the program sees them, so that a recording never holds them. The session
// answers whether it took the key; it may also end the run to replay another moment.
class NavigationKeys final : public PlatformDecorator {
 public:
  using Handler = std::function<bool(const Key& key)>;
  NavigationKeys(Platform& inner, Handler handle)
      : PlatformDecorator(inner), handle_(std::move(handle)) {}

  Key WaitForKey(const Screen& screen) override {
    for (;;) {
      const Key key = PlatformDecorator::WaitForKey(screen);
      if (!handle_(key)) {
        return key;
      }
    }
  }

 private:
  Handler handle_;
};

}  // namespace twig
