#pragma once

#include <SDL_events.h>
#include <SDL_timer.h>

#include <atomic>
#include <cstddef>
#include <deque>
#include <optional>

#include "platform/sdl/sdl_beeper.hpp"
#include "platform/sdl/sdl_key_mapping.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/window_platform.hpp"

namespace twig {

// The platform of the desktop window. Keys typed while the program is busy wait in a type-ahead
// queue for the next prompt; the break keys bypass it and are handed to
// the next break check. While the program draws, a timer asks for attention every frame, and the
// break check then shows the screen, so that long drawing is seen as it grows.
class SdlPlatform final : public Platform {
 public:
  explicit SdlPlatform(WindowSettings settings);
  ~SdlPlatform() override;

  Key WaitForKey(const Screen& screen) override;
  void DiscardTypeAhead() override;
  TimeOfDay ReadClock() override;
  void SoundBell() override { beeper_.Beep(); }
  void Pause(std::chrono::milliseconds duration) override;
  void PrinterWrite(std::uint8_t byte) override;
  void Snapshot(const Screen& screen) override;
  std::optional<Key> Attend(const Screen& screen) override;

 private:
  static Uint32 OnFrameTimer(Uint32 interval, void* platform);
  void StartFrameTimer();
  void StopFrameTimer();

  void PumpEvents();
  void Handle(const SDL_Event& event);
  void HandleKeyPress(const SDL_KeyboardEvent& press);
  void Obey(WindowCommand command);
  void SaveScreenshot(const Screen& screen) const;

  // The next key for a prompt, if one is there. Throws SessionEnd once the window is closed.
  std::optional<Key> NextKey();
  Key SleepUntilKey();
  void Present();

  WindowSettings settings_;
  SdlWindow window_;
  SdlBeeper beeper_;
  std::deque<Key> typed_ahead_;
  std::deque<Key> break_keys_;
  bool closed_ = false;
  bool swallow_text_ = false;  // the key just pressed types no character
  bool redraw_ = false;        // the window lost its picture
  // The screen of the call in progress: the one F12 saves and a pause shows.
  const Screen* shown_ = nullptr;
  std::atomic<bool> frame_due_{false};
  SDL_TimerID frame_timer_ = 0;
};

}  // namespace twig
