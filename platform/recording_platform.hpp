#pragma once

#include <ostream>
#include <string_view>

#include "platform/platform_decorator.hpp"

namespace twig {

// Writes the session as it happens into a keys file that replays it: every key the program takes,
// in the key notation, and before the keys that follow a reading of the clock, the directive
// {Clock=HH:MM:SS.CC} with what the clock gave. Each piece is flushed at once, so a session that
// is closed or stops short still leaves everything up to that point.
class RecordingPlatform final : public PlatformDecorator {
 public:
  RecordingPlatform(Platform& inner, std::ostream& record)
      : PlatformDecorator(inner), record_(record) {}

  Key WaitForKey(const Screen& screen) override;
  TimeOfDay ReadClock() override;
  std::optional<Key> Attend(const Screen& screen) override;

 private:
  void RecordKey(const Key& key);
  // Throws std::runtime_error when the file no longer takes writing.
  void Write(std::string_view text);

  std::ostream& record_;
};

}  // namespace twig
