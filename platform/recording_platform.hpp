#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "platform/platform_decorator.hpp"

namespace twig {

// Writes the session as it happens into a keys file that replays it: every key the program takes,
// in the key notation, and before the keys that follow a reading of the clock, the directive
// {Clock=HH:MM:SS.CC} with what the clock gave. Each piece (a key or a directive) is handed on at
// once, so a session that is closed or stops short still leaves everything up to that point.
class RecordingPlatform final : public PlatformDecorator {
 public:
  using Writer = std::function<void(std::string_view piece)>;
  RecordingPlatform(Platform& inner, Writer write)
      : PlatformDecorator(inner), write_(std::move(write)) {}

  Key WaitForKey(const Screen& screen) override;
  TimeOfDay ReadClock() override;
  std::optional<Key> Attend(const Screen& screen) override;

 private:
  void RecordKey(const Key& key);

  Writer write_;
};

}  // namespace twig
