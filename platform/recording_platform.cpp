#include "platform/recording_platform.hpp"

#include <stdexcept>
#include <string>

#include "formats/key_script.hpp"
#include "formats/recorded_session.hpp"

namespace twig {

Key RecordingPlatform::WaitForKey(const Screen& screen) {
  const Key key = PlatformDecorator::WaitForKey(screen);
  RecordKey(key);
  return key;
}

TimeOfDay RecordingPlatform::ReadClock() {
  const TimeOfDay time = PlatformDecorator::ReadClock();
  Write(ClockDirective(time));
  return time;
}

std::optional<Key> RecordingPlatform::Attend(const Screen& screen) {
  const std::optional<Key> key = PlatformDecorator::Attend(screen);
  if (key) {
    RecordKey(*key);
  }
  return key;
}

void RecordingPlatform::RecordKey(const Key& key) { Write(FormatKeyScript({key})); }

void RecordingPlatform::Write(std::string_view text) {
  record_ << text;
  record_.flush();
  if (!record_) {
    throw std::runtime_error("cannot write the record file any more");
  }
}

}  // namespace twig
