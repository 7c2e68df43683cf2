#pragma once

#include <SDL_events.h>
#include <SDL_timer.h>

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/cursor_blink.hpp"
#include "platform/sdl/history_overlay.hpp"
#include "platform/sdl/sdl_beeper.hpp"
#include "platform/sdl/sdl_key_mapping.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/window_image.hpp"
#include "platform/sdl/window_platform.hpp"
#include "platform/sdl/window_title.hpp"
#include "platform/typed_keys.hpp"

namespace twig {

// The platform of the desktop window. Keys typed while the program is busy wait in a type-ahead
// queue for the next prompt, and so do the keys a click on the brood types; the break keys bypass
// it and are handed to the next break check. While the program draws, a timer asks for attention
// every frame, and the break check then shows the screen, so that long drawing is seen as it
// grows. While it waits for a key it sleeps until an event, the cursor's next blink or the end of
// a notice in the title.
class SdlPlatform final : public WindowPlatform {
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
  void ShowBrood(const BroodGenes& brood) override;
  void ShowList(std::vector<std::string> lines) override;
  std::optional<Key> WaitForKeyWithin(const Screen& screen,
                                      std::chrono::milliseconds most) override;

 private:
  static Uint32 OnFrameTimer(Uint32 interval, void* platform);
  void StartFrameTimer();
  void StopFrameTimer();

  void PumpEvents();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleKeyPress(const SDL_KeyboardEvent& press);
  void HandleClick(const SDL_MouseButtonEvent& click);
  void HandleWheel(const SDL_MouseWheelEvent& wheel);
  // A click while F7's album or F8's record is shown closes it, and on an entry or a framed parent
  // makes its move at the next wait for a key. False when neither is shown.
  bool ClickInAlbum(const SDL_MouseButtonEvent& click);
  bool ClickInHistory(const SDL_MouseButtonEvent& click);
  // The album's place or the record's generation a click at this point would take.
  std::optional<int> AlbumPlaceAt(PixelPosition window_point) const;
  std::optional<int> GenerationAt(PixelPosition window_point) const;
  // The keys a click at this point of the window would type now; none where it picks nothing.
  std::vector<Key> PickAt(PixelPosition window_point, PickWay way) const;
  // The individual such a click would pick.
  std::optional<int> PickableAt(PixelPosition window_point) const;
  // A key taken by the program, as the pause sees it.
  Key Taken(Key key);
  bool Paused() const;
  void ShowPointer(PixelPosition window_point);
  void Obey(WindowCommand command);
  // The name of the file saved, or why it was not.
  std::string SaveScreenshot(const Screen& screen) const;
  void ShowTitle();
  // While the list of the window's keys or the genes are shown, a key or click only closes them.
  bool CloseKeysList();
  bool CloseGenes();
  bool CloseAlbum();
  bool CloseHistory();
  void ShowHistory();
  WindowOverlays Overlays() const;
  // The notice for the title: what was kept, or why nothing was.
  std::string KeepInAlbum() const;

  std::optional<Key> WaitForKeyBefore(const Screen& screen, std::optional<Uint64> deadline);
  // The next key for a prompt, if one is there. Throws SessionEnd once the window is closed.
  std::optional<Key> NextKey();
  // Gives up at `deadline` (SDL ticks), if there is one.
  std::optional<Key> SleepUntilKey(std::optional<Uint64> deadline = std::nullopt);
  // How long the wait for an event may sleep: until the cursor blinks, a tone has played out or
  // the deadline comes.
  std::optional<int> WakeUpMilliseconds(std::optional<Uint64> deadline);
  void Present();
  void BlinkCursor();

  WindowSettings settings_;
  SdlWindow window_;
  SdlBeeper beeper_;
  TypedKeys typed_;
  // The program is paused: the last key it took was Ctrl+Num Lock (or the Pause key), or one that
  // keeps a pause.
  bool paused_ = false;
  bool closed_ = false;
  bool swallow_text_ = false;  // the key just pressed types no character
  bool redraw_ = false;        // the window lost its picture
  bool visible_ = true;        // neither hidden nor minimised: worth blinking in
  CursorBlink blink_;
  WindowImage image_;  // what the window shows
  WindowTitle title_;
  std::string shown_title_;
  bool keys_listed_ = false;
  std::vector<std::string> keys_lines_;  // F1's list
  std::vector<std::string> list_;        // a list the session shows, F4's
  bool genes_shown_ = false;
  std::optional<AlbumView> album_;         // shown in place of the program's screen while it is
  std::optional<HistoryOverlay> history_;  // there, and so is the record
  // The move a click made in the album or the record, made at the next wait for a key.
  std::function<void()> move_;
  BroodGenes brood_;
  std::optional<int> pointed_;                 // the individual under the pointer, if any
  std::optional<NumberLabel> pointer_number_;  // the number a click would pick, by the pointer
  SDL_Cursor* hand_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  // The screen of the call in progress: the one F12 saves and a pause shows.
  const Screen* shown_ = nullptr;
  std::atomic<bool> frame_due_{false};
  SDL_TimerID frame_timer_ = 0;
};

}  // namespace twig
