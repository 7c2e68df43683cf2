#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/platform_decorator.hpp"

namespace twig {

// Types a script of keys, one at each wait for a key, before the inner platform's keyboard takes
// over. A script is never typed ahead, so forgetting type-ahead leaves it alone.
class ScriptedKeys final : public PlatformDecorator {
 public:
  ScriptedKeys(Platform& inner, std::vector<Key> keys)
      : PlatformDecorator(inner), keys_(std::move(keys)) {}

  Key WaitForKey(const Screen& screen) override {
    if (next_ < keys_.size()) {
      return keys_[next_++];
    }
    return PlatformDecorator::WaitForKey(screen);
  }

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
};

}  // namespace twig
