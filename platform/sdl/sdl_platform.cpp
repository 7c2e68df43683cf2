#include "platform/sdl/sdl_platform.hpp"

#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/local_clock.hpp"
#include "platform/printer.hpp"
#include "platform/sdl/displayed_image.hpp"
#include "platform/sdl/screenshot_name.hpp"
#include "platform/sdl/sdl_typed_text.hpp"

namespace twig {

namespace {

constexpr Uint32 kFrameMilliseconds = 16;  // a frame at 60 per second

Key PopFront(std::deque<Key>& keys) {
  const Key key = keys.front();
  keys.pop_front();
  return key;
}

}  // namespace

SdlPlatform::SdlPlatform(WindowSettings settings) : settings_(std::move(settings)) {}

SdlPlatform::~SdlPlatform() { StopFrameTimer(); }

Key SdlPlatform::WaitForKey(const Screen& screen) {
  shown_ = &screen;
  StopFrameTimer();
  PumpEvents();
  std::optional<Key> key = NextKey();
  if (key) {
    if (redraw_ || frame_due_.exchange(false)) {
      Present();
    }
  } else {
    Present();
    key = SleepUntilKey();
  }
  RequestAttention(!break_keys_.empty());
  StartFrameTimer();
  return *key;
}

void SdlPlatform::DiscardTypeAhead() {
  PumpEvents();
  typed_ahead_.clear();
  break_keys_.clear();
}

TimeOfDay SdlPlatform::ReadClock() { return LocalTimeOfDay(); }

void SdlPlatform::Pause(std::chrono::milliseconds duration) {
  if (shown_ != nullptr) {
    Present();
  }
  const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(duration.count());
  for (Uint64 now = SDL_GetTicks64(); now < end && !closed_; now = SDL_GetTicks64()) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(end - now)) != 0) {
      Handle(event);
      if (redraw_ && shown_ != nullptr) {
        Present();
      }
    }
  }
}

void SdlPlatform::PrinterWrite(std::uint8_t byte) { PrintToStandardOutput(byte); }

void SdlPlatform::Snapshot(const Screen& screen) { shown_ = &screen; }

std::optional<Key> SdlPlatform::Attend(const Screen& screen) {
  shown_ = &screen;
  RequestAttention(false);
  PumpEvents();
  if (closed_) {
    throw SessionEnd(SessionEnd::Reason::WindowClosed);
  }
  if (redraw_ || frame_due_.exchange(false)) {
    Present();
  }
  if (break_keys_.empty()) {
    return std::nullopt;
  }
  const Key key = PopFront(break_keys_);
  RequestAttention(!break_keys_.empty());
  return key;
}

Uint32 SdlPlatform::OnFrameTimer(Uint32 interval, void* platform) {
  auto* self = static_cast<SdlPlatform*>(platform);
  self->frame_due_.store(true);
  self->RequestAttention(true);
  return interval;
}

void SdlPlatform::StartFrameTimer() {
  if (frame_timer_ == 0) {
    frame_timer_ = SDL_AddTimer(kFrameMilliseconds, OnFrameTimer, this);
  }
}

// While the program waits for a key nothing is drawn, and the timer would only wake it.
void SdlPlatform::StopFrameTimer() {
  if (frame_timer_ != 0) {
    SDL_RemoveTimer(frame_timer_);
    frame_timer_ = 0;
  }
}

void SdlPlatform::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    Handle(event);
  }
}

void SdlPlatform::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // the window's close button, or SIGINT or SIGTERM
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        redraw_ = true;
      }
      break;
    case SDL_KEYDOWN:
      HandleKeyPress(event.key);
      break;
    case SDL_TEXTINPUT:
      if (!swallow_text_) {
        for (const std::uint8_t character : TypedCharacters(event.text.text)) {
          typed_ahead_.push_back({KeyCode::Character, character});
        }
      }
      break;
    default:
      break;
  }
}

void SdlPlatform::HandleKeyPress(const SDL_KeyboardEvent& press) {
  swallow_text_ = !TypesText(press.keysym.mod);
  const KeyPressMeaning meaning =
      InterpretKeyPress(press.keysym.scancode, press.keysym.mod, press.repeat != 0);
  if (const auto* key = std::get_if<Key>(&meaning)) {
    if (ActsBetweenStatements(*key)) {
      break_keys_.push_back(*key);
      RequestAttention(true);
    } else {
      typed_ahead_.push_back(*key);
    }
  } else if (const auto* command = std::get_if<WindowCommand>(&meaning)) {
    Obey(*command);
  }
}

void SdlPlatform::Obey(WindowCommand command) {
  switch (command) {
    case WindowCommand::ToggleFullScreen:
      window_.ToggleFullScreen();
      break;
    case WindowCommand::SaveScreenshot:
      if (shown_ != nullptr) {
        SaveScreenshot(*shown_);
      }
      break;
  }
}

// A screenshot that cannot be saved is reported and the session goes on.
void SdlPlatform::SaveScreenshot(const Screen& screen) const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::error_code ignored;  // a folder that cannot be made is reported when the file is written
  std::filesystem::create_directories(settings_.screenshot_dir, ignored);
  std::filesystem::path path;
  for (int shot = 1;; ++shot) {
    path = settings_.screenshot_dir / ScreenshotFileName(local, shot);
    if (!std::filesystem::exists(path, ignored)) {
      break;
    }
  }
  try {
    WritePng(path, RenderScreen(screen), settings_.screenshot_png);
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "twiglings: %s\n", error.what());
  }
}

std::optional<Key> SdlPlatform::NextKey() {
  if (closed_) {
    throw SessionEnd(SessionEnd::Reason::WindowClosed);
  }
  if (!break_keys_.empty()) {
    return PopFront(break_keys_);
  }
  if (!typed_ahead_.empty()) {
    return PopFront(typed_ahead_);
  }
  return std::nullopt;
}

Key SdlPlatform::SleepUntilKey() {
  for (;;) {
    SDL_Event event;
    const std::optional<int> tone_playing = beeper_.CloseWhenQuiet();
    const int got =
        tone_playing ? SDL_WaitEventTimeout(&event, *tone_playing) : SDL_WaitEvent(&event);
    if (got != 0) {
      Handle(event);
      PumpEvents();
    } else if (!tone_playing) {
      throw std::runtime_error(std::string("the window's events failed: ") + SDL_GetError());
    }
    if (const std::optional<Key> key = NextKey()) {
      return *key;
    }
    if (redraw_) {
      Present();
    }
  }
}

void SdlPlatform::Present() {
  window_.Show(DisplayedImage(*shown_));
  redraw_ = false;
}

std::unique_ptr<Platform> OpenWindowPlatform(WindowSettings settings) {
  return std::make_unique<SdlPlatform>(std::move(settings));
}

}  // namespace twig
