#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace twig {

// The bell: a short square-wave tone. Audio is started at the first bell, so that a session that
// never rings starts none, and the device is closed again once the tone has played, because an
// open device keeps a thread busy playing silence. With no audio device the bell is silent.
class SdlBeeper {
 public:
  SdlBeeper() = default;
  SdlBeeper(const SdlBeeper&) = delete;
  SdlBeeper& operator=(const SdlBeeper&) = delete;
  ~SdlBeeper();

  void Beep();

  // Closes the device if its tone has played out. Gives the milliseconds after which to ask again
  // while a tone still plays, nothing once the device is closed.
  std::optional<int> CloseWhenQuiet();

 private:
  bool OpenDevice();

  enum class Audio : std::uint8_t { NotStarted, Started, Missing };
  Audio audio_ = Audio::NotStarted;
  SDL_AudioDeviceID device_ = 0;
  std::optional<Uint64> quiet_since_;  // when the queue was last seen empty, in SDL ticks
  std::vector<std::int16_t> tone_;
};

}  // namespace twig
