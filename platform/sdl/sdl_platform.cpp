/*
 * Shows the program's screen in an SDL window and feeds it keys. Events pass through Handle, which
 * changes flags, overlays and the typed_ queue; keys leave that queue through NextKey while the
 * program waits and through Attend while it runs. Handlers do not draw the picture but set
 * redraw_, and Present later draws the screen that shown_ points to, or the album or history in
 * its place. A frame timer asks for attention while the program runs and is stopped while it
 * waits. Closing the window is likewise only noted, and ends the session as an exception from
 * NextKey or Attend.
 */
#include "platform/sdl/sdl_platform.hpp"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "console/key_input.hpp"
#include "formats/cursor_look.hpp"
#include "platform/local_clock.hpp"
#include "platform/printer.hpp"
#include "platform/sdl/keys_overlay.hpp"
#include "platform/sdl/screenshot_name.hpp"
#include "platform/sdl/sdl_typed_text.hpp"

namespace twig {

namespace {

constexpr Uint32 kFrameMilliseconds = 16;  // a frame at 60 per second

}  // namespace

// Members are initialised in the order of their declaration, so settings_ has to be declared
// before window_, which reads its scaling.
SdlPlatform::SdlPlatform(WindowSettings settings)
    : settings_(std::move(settings)),
      window_(settings_.scaling),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)) {
  keys_lines_ = KeysOverlayLines(settings_.kept_sessions);
}

// The timer goes first, as its callback holds a pointer to this object. The two cursors are owned
// here.
SdlPlatform::~SdlPlatform() {
  StopFrameTimer();
  SDL_FreeCursor(hand_);
  SDL_FreeCursor(arrow_);
}

// Without a deadline WaitForKeyBefore returns only with a key, so the result can be dereferenced;
// a closed window leaves by the SessionEnd exception instead.
Key SdlPlatform::WaitForKey(const Screen& screen) {
  return *WaitForKeyBefore(screen, std::nullopt);
}

// Even a wait of zero milliseconds handles the pending events and gives a key that is already
// there, since the deadline is first looked at in SleepUntilKey.
std::optional<Key> SdlPlatform::WaitForKeyWithin(const Screen& screen,
                                                 std::chrono::milliseconds most) {
  return WaitForKeyBefore(screen, SDL_GetTicks64() + static_cast<Uint64>(most.count()));
}

std::optional<Key> SdlPlatform::WaitForKeyBefore(const Screen& screen,
                                                 std::optional<Uint64> deadline) {
  // The address is kept after the return, for Pause, the mouse and screenshots, so the screen must
  // outlive its use here until another call replaces it.
  shown_ = &screen;
  StopFrameTimer();
  PumpEvents();
  std::optional<Key> key = NextKey();
  if (key) {
    // With a key already at hand the screen is drawn only if something asked for it or a frame has
    // passed, so that fast type-ahead does not pay for a drawing per key.
    if (redraw_ || frame_due_.exchange(false)) {
      Present();
    }
  } else {
    Present();
    key = SleepUntilKey(deadline);
  }
  // Sets the request afresh for the program's next stretch of running: it stays raised only if a
  // key that acts at once is still queued.
  RequestAttention(typed_.HoldsActing());
  StartFrameTimer();
  return key;
}

void SdlPlatform::DiscardTypeAhead() {
  // Presses still in SDL's own queue are brought into typed_ first, or they would survive the
  // clearing. Other events read on the way take their usual effect.
  PumpEvents();
  typed_.Clear();
}

TimeOfDay SdlPlatform::ReadClock() { return LocalTimeOfDay(); }

void SdlPlatform::Pause(std::chrono::milliseconds duration) {
  if (shown_ != nullptr) {
    Present();
  }
  const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(duration.count());
  // Keys pressed meanwhile are queued and do not shorten the pause. Closing the window does, and
  // the next NextKey or Attend then ends the session.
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

// Nothing is drawn here: the next frame or redraw reads the screen through this pointer.
void SdlPlatform::Snapshot(const Screen& screen) { shown_ = &screen; }

// Serves the window while the program runs, without waiting: it handles events, draws if a frame
// is due and hands over at most one key that acts at once. Other keys stay queued for the next
// wait, and a pending move_ is left to NextKey.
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
  const std::optional<Key> acting = typed_.TakeActing();
  RequestAttention(typed_.HoldsActing());
  if (!acting) {
    return std::nullopt;
  }
  return Taken(*acting);
}

Key SdlPlatform::Taken(Key key) {
  // Both ways of handing out a key pass here to keep paused_ true to what the program has taken.
  // Ctrl+Num Lock starts a pause; any later key ends it unless KeepsPaused says otherwise, and
  // outside a pause other keys change nothing.
  paused_ = key.code == KeyCode::CtrlNumLock || (paused_ && KeepsPaused(key));
  return key;
}

// Paused, or about to be: a pause key pressed and not yet taken comes before any click.
bool SdlPlatform::Paused() const { return paused_ || typed_.HoldsActing(KeyCode::CtrlNumLock); }

// SDL calls this on a thread of its own, so it touches no window state, only the atomic flag and
// the attention request. The flag is set first, so that whoever answers the request finds the
// frame due. Returning the interval keeps the timer going; 0 would end it.
Uint32 SdlPlatform::OnFrameTimer(Uint32 interval, void* platform) {
  auto* self = static_cast<SdlPlatform*>(platform);
  self->frame_due_.store(true);
  self->RequestAttention(true);
  return interval;
}

void SdlPlatform::StartFrameTimer() {
  // An id of 0 means no timer, which is also what SDL_AddTimer gives on failure, so a failed start
  // is tried again at the next call.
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
      // Only noted, because events are also handled inside Pause and DiscardTypeAhead, which are
      // not where a session ends.
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
      HandleClick(event.button);
      break;
    case SDL_MOUSEWHEEL:
      HandleWheel(event.wheel);
      break;
    case SDL_MOUSEMOTION:
      ShowPointer({event.motion.x, event.motion.y});
      break;
    case SDL_KEYDOWN:
      HandleKeyPress(event.key);
      break;
    case SDL_TEXTINPUT:
      // SDL reports a key going down before the text it types, so the flag set by the latest press
      // decides about this text. One event can carry several characters.
      if (!swallow_text_) {
        for (const std::uint8_t character : TypedCharacters(event.text.text)) {
          typed_.Push({KeyCode::Character, character});
        }
      }
      break;
    default:
      break;
  }
}

void SdlPlatform::HandleWindowEvent(const SDL_WindowEvent& event) {
  // A new size or an exposed window needs a new picture. Being shown or hidden changes only
  // visible_, which keeps a hidden window from waking up for its cursor.
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window_.KeepMinimumSize();
      redraw_ = true;
      visible_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      redraw_ = true;
      visible_ = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      visible_ = true;
      break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      visible_ = false;
      break;
    default:
      break;
  }
}

void SdlPlatform::HandleClick(const SDL_MouseButtonEvent& click) {
  // The chain stops at the first overlay that was open, so a click that closes one does nothing
  // else. The button is tested last, so any button closes.
  if (ClickInAlbum(click) || ClickInHistory(click) || CloseKeysList() || CloseGenes() ||
      (click.button != SDL_BUTTON_LEFT && click.button != SDL_BUTTON_RIGHT)) {
    return;
  }
  // While paused a click is a key, as any key ends a pause; one that nothing else uses.
  if (Paused()) {
    // Further clicks add no Escape while one is waiting, or the surplus would reach the program
    // after the pause.
    if (!typed_.HoldsWaiting()) {
      typed_.Push({KeyCode::Escape});
    }
    return;
  }
  const std::vector<Key> keys = PickAt(
      {click.x, click.y}, click.button == SDL_BUTTON_RIGHT ? PickWay::ViewAlone : PickWay::Choose);
  if (keys.empty()) {
    return;
  }
  typed_.PushAll(keys);
  // The queued keys make PickableAt refuse, so the hand is taken away now instead of at the next
  // mouse movement.
  SDL_SetCursor(arrow_);
}

// True means the album was open and has used up the click: it closes whether or not an entry was
// hit.
bool SdlPlatform::ClickInAlbum(const SDL_MouseButtonEvent& click) {
  if (!album_) {
    return false;
  }
  const std::optional<int> place =
      click.button == SDL_BUTTON_LEFT ? AlbumPlaceAt({click.x, click.y}) : std::nullopt;
  if (place && settings_.start_anew) {
    // Places count from 1, so place 3 reads starts[2]; AlbumPlaceAt has turned away places past
    // the end. The closure below copies the keys, because CloseAlbum destroys the album this
    // reference points into.
    const std::vector<Key>& start = album_->starts[static_cast<std::size_t>(*place - 1)];
    if (start.empty()) {
      title_.Notify("the dialogue would refuse these genes", SDL_GetTicks64());
      ShowTitle();
    } else {
      // Typed only as the run ends, so that nothing the program discards meanwhile takes them.
      move_ = [this, start] {
        typed_.Clear();
        typed_.PushAll(start);
        settings_.start_anew();
      };
    }
  }
  CloseAlbum();
  SDL_SetCursor(arrow_);
  return true;
}

bool SdlPlatform::ClickInHistory(const SDL_MouseButtonEvent& click) {
  if (!history_) {
    return false;
  }
  const std::optional<int> generation =
      click.button == SDL_BUTTON_LEFT ? GenerationAt({click.x, click.y}) : std::nullopt;
  if (generation && settings_.go_to_generation) {
    // The number is copied and the move put off until NextKey, by which time the history is
    // closed.
    move_ = [this, to = *generation] { settings_.go_to_generation(to); };
  }
  CloseHistory();
  SDL_SetCursor(arrow_);
  return true;
}

std::optional<int> SdlPlatform::AlbumPlaceAt(PixelPosition window_point) const {
  const std::optional<PixelPosition> pixel = window_.ScreenPixelAt(window_point);
  if (!album_ || !pixel || !settings_.pick.place_at) {
    return std::nullopt;
  }
  const std::optional<int> place = settings_.pick.place_at(album_->picture, pixel->x, pixel->y);
  // Places beyond the album's entries count as empty: with 3 entries, place 4 gives nothing.
  return place && static_cast<std::size_t>(*place) <= album_->starts.size() ? place : std::nullopt;
}

std::optional<int> SdlPlatform::GenerationAt(PixelPosition window_point) const {
  const std::optional<PixelPosition> pixel = window_.ScreenPixelAt(window_point);
  return history_ && pixel ? history_->GenerationAt(pixel->x, pixel->y) : std::nullopt;
}

void SdlPlatform::HandleWheel(const SDL_MouseWheelEvent& wheel) {
  if (!history_) {
    return;
  }
  // SDL marks a reversed wheel by its direction; the sign undoes that, so a flipped y of -1
  // scrolls as 1.
  const int flipped = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
  history_->Wheel(wheel.x * flipped, wheel.y * flipped);
  redraw_ = true;
}

std::vector<Key> SdlPlatform::PickAt(PixelPosition window_point, PickWay way) const {
  // Keys still waiting will act before this click could and may change what lies under it, so
  // nothing is picked until they are taken.
  if (shown_ == nullptr || keys_listed_ || Paused() || typed_.HoldsWaiting() ||
      !settings_.pick.keys_at) {
    return {};
  }
  const std::optional<PixelPosition> pixel = window_.ScreenPixelAt(window_point);
  return pixel ? settings_.pick.keys_at(*shown_, pixel->x, pixel->y, way) : std::vector<Key>{};
}

std::optional<int> SdlPlatform::PickableAt(PixelPosition window_point) const {
  // Refuses in the same states as PickAt, or the hand would show where a click does nothing.
  if (shown_ == nullptr || keys_listed_ || Paused() || typed_.HoldsWaiting() ||
      !settings_.pick.individual_at) {
    return std::nullopt;
  }
  const std::optional<PixelPosition> pixel = window_.ScreenPixelAt(window_point);
  return pixel ? settings_.pick.individual_at(*shown_, pixel->x, pixel->y) : std::nullopt;
}

// Over an individual that a click would pick, the hand, and its number beside the pointer; over
// an album's entry or a framed parent of the record, the hand alone.
void SdlPlatform::ShowPointer(PixelPosition window_point) {
  if (album_ || history_) {
    SDL_SetCursor(AlbumPlaceAt(window_point) || GenerationAt(window_point) ? hand_ : arrow_);
    return;
  }
  const std::optional<int> pickable = PickableAt(window_point);
  SDL_SetCursor(pickable ? hand_ : arrow_);
  const std::optional<PixelPosition> pixel = window_.ScreenPixelAt(window_point);
  std::optional<NumberLabel> label;
  if (pickable && pixel) {
    label = NumberLabel{*pickable, pixel->x, pixel->y};
  }
  std::optional<int> pointed;
  if (shown_ != nullptr && pixel && settings_.pick.place_at) {
    pointed = settings_.pick.place_at(*shown_, pixel->x, pixel->y);
  }
  // Compared before the new values are stored. A change of pointed_ matters only while the genes
  // are shown, so other mouse movement costs no drawing.
  if (label != pointer_number_ || (genes_shown_ && pointed != pointed_)) {
    redraw_ = true;
  }
  pointer_number_ = label;
  pointed_ = pointed;
}

// Like the other closing methods, tells whether there was something to close, so that callers can
// chain them with || and close one thing per key or click.
bool SdlPlatform::CloseAlbum() {
  if (!album_) {
    return false;
  }
  album_.reset();
  redraw_ = true;
  return true;
}

bool SdlPlatform::CloseHistory() {
  if (!history_) {
    return false;
  }
  history_.reset();
  redraw_ = true;
  return true;
}

void SdlPlatform::ShowHistory() {
  // A missing callback and an empty answer end alike, in a notice in the title.
  std::optional<HistoryView> view = settings_.history ? settings_.history() : std::nullopt;
  if (view) {
    history_.emplace(std::move(*view));
    redraw_ = true;
  } else {
    title_.Notify("no history to show yet", SDL_GetTicks64());
    ShowTitle();
  }
}

bool SdlPlatform::CloseGenes() {
  if (!genes_shown_) {
    return false;
  }
  genes_shown_ = false;
  redraw_ = true;
  return true;
}

WindowOverlays SdlPlatform::Overlays() const {
  WindowOverlays overlays;
  // The list of keys hides the program's own list but leaves it in list_, to return when the keys
  // are closed. The number beside the pointer gives way to either list and to the genes.
  overlays.list = keys_listed_ ? keys_lines_ : list_;
  if (overlays.list.empty() && !genes_shown_) {
    overlays.by_pointer = pointer_number_;
  }
  if (!genes_shown_) {
    return overlays;
  }
  if (!brood_.alone) {
    for (std::size_t place = 0; place < brood_.places.size(); ++place) {
      overlays.places.push_back(
          {static_cast<int>(place) + 1, brood_.places[place].x, brood_.places[place].y});
    }
  }
  if (const std::optional<int> shown = IndividualShown(brood_, pointed_)) {
    overlays.genes = GeneLines(brood_, *shown);
    overlays.genes.insert(overlays.genes.begin(), "Biomorph " + std::to_string(*shown));
    // Numbers go in eights: 5 gives 4 and puts the genes on the left, 4 gives 3 and does not, and
    // 9 starts again at 0.
    overlays.genes_on_left = !brood_.alone && (*shown - 1) % 8 >= 4;
  }
  return overlays;
}

void SdlPlatform::ShowBrood(const BroodGenes& brood) {
  // Has to come before brood_ is replaced, as it compares with the old generation.
  if (brood.generation != brood_.generation) {
    title_.SetGeneration(brood.generation);
    ShowTitle();
  }
  brood_ = brood;
  redraw_ = redraw_ || genes_shown_;
}

std::string SdlPlatform::KeepInAlbum() const {
  if (!settings_.keep_in_album) {
    return "there is no album";
  }
  return settings_.keep_in_album(KeptIndividual(brood_, pointed_), brood_.generation);
}

bool SdlPlatform::CloseKeysList() {
  if (!keys_listed_) {
    return false;
  }
  keys_listed_ = false;
  redraw_ = true;
  return true;
}

void SdlPlatform::HandleKeyPress(const SDL_KeyboardEvent& press) {
  // Set before any return below, so that the text following this press is not judged by an earlier
  // one. The branches that scroll or close set it again, or their key would also type its
  // character.
  swallow_text_ = !TypesText(press.keysym.mod);
  if ((keys_listed_ || genes_shown_ || album_ || history_) && IsModifier(press.keysym.scancode)) {
    return;
  }
  // Scrolling keys are tried first, since any other key but a modifier closes the history.
  if (history_) {
    if (const std::optional<HistoryScroll> scroll = HistoryScrollOf(press.keysym.scancode)) {
      history_->Scroll(*scroll);
      redraw_ = true;
      swallow_text_ = true;
      return;
    }
  }
  if (CloseKeysList() || CloseGenes() || CloseAlbum() || CloseHistory()) {
    swallow_text_ = true;
    return;
  }
  const KeyPressMeaning meaning =
      InterpretKeyPress(press.keysym.scancode, press.keysym.mod, press.repeat != 0);
  if (const auto* key = std::get_if<Key>(&meaning)) {
    typed_.Push(*key);
    // Lets a running program take the key through Attend instead of at its next wait.
    if (ActsBetweenStatements(*key)) {
      RequestAttention(true);
    }
  } else if (const auto* command = std::get_if<WindowCommand>(&meaning)) {
    Obey(*command);
  }
}

void SdlPlatform::Obey(WindowCommand command) {
  // HandleKeyPress closes an open overlay before it gets this far, so a command opens one only
  // when no other is open.
  switch (command) {
    case WindowCommand::ShowKeys:
      keys_listed_ = true;
      title_.KeysListed();
      redraw_ = true;
      break;
    case WindowCommand::ShowGenes:
      genes_shown_ = true;
      redraw_ = true;
      break;
    case WindowCommand::KeepInAlbum:
      title_.Notify(KeepInAlbum(), SDL_GetTicks64());
      ShowTitle();
      break;
    case WindowCommand::ShowHistory:
      ShowHistory();
      break;
    case WindowCommand::ShowAlbum:
      album_ = settings_.album ? settings_.album() : std::nullopt;
      if (album_) {
        redraw_ = true;
      } else {
        title_.Notify("the album is empty", SDL_GetTicks64());
        ShowTitle();
      }
      break;
    case WindowCommand::ToggleFullScreen:
      window_.ToggleFullScreen();
      break;
    case WindowCommand::SaveScreenshot:
      if (shown_ != nullptr) {
        title_.Notify(SaveScreenshot(*shown_), SDL_GetTicks64());
        ShowTitle();
      }
      break;
  }
}

// A screenshot that cannot be saved is reported and the session goes on.
std::string SdlPlatform::SaveScreenshot(const Screen& screen) const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::error_code ignored;  // a folder that cannot be made is reported when the file is written
  std::filesystem::create_directories(settings_.screenshot_dir, ignored);
  std::filesystem::path path;
  // Takes the first free name, so an earlier shot is kept: the plain name, then -2, -3 and so on.
  // On an error exists gives false, which ends the loop and leaves the failure to the writing.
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
    return "the screenshot could not be saved";
  }
  return "saved " + path.filename().string();
}

std::optional<Key> SdlPlatform::NextKey() {
  if (closed_) {
    throw SessionEnd(SessionEnd::Reason::WindowClosed);
  }
  // Runs before the queue is read, so keys that a move has just typed can be taken at once. move_
  // is emptied before the call, so a move that leaves by an exception is not made twice.
  if (move_) {
    std::exchange(move_, nullptr)();
  }
  const std::optional<Key> key = typed_.TakeNext();
  return key ? std::optional<Key>(Taken(*key)) : std::nullopt;
}

std::optional<Key> SdlPlatform::SleepUntilKey(std::optional<Uint64> deadline) {
  PixelPosition mouse;
  SDL_GetMouseState(&mouse.x, &mouse.y);
  // The screen under a resting mouse may be new, and no motion event would tell.
  ShowPointer(mouse);
  for (;;) {
    if (deadline && SDL_GetTicks64() >= *deadline) {
      return std::nullopt;
    }
    SDL_Event event;
    const std::optional<int> wake_up = WakeUpMilliseconds(deadline);
    // Without a wake-up time the wait is endless, so getting no event means SDL failed; with one
    // it means the time ran out.
    const int got = wake_up ? SDL_WaitEventTimeout(&event, *wake_up) : SDL_WaitEvent(&event);
    if (got != 0) {
      Handle(event);
      // Takes the rest of a burst of events before drawing, so that it costs one picture.
      PumpEvents();
    } else if (!wake_up) {
      throw std::runtime_error(std::string("the window's events failed: ") + SDL_GetError());
    }
    if (const std::optional<Key> key = NextKey()) {
      return *key;
    }
    if (redraw_) {
      Present();
    } else {
      BlinkCursor();
      ShowTitle();
    }
  }
}

// A hidden window, or a cursor that is not shown, is not worth waking for.
std::optional<int> SdlPlatform::WakeUpMilliseconds(std::optional<Uint64> deadline) {
  // Gives the soonest of several moments, with INT_MAX standing in while none is known: 500 ms to
  // the deadline, 2000 to a title change and 160 to a blink give 160. Nothing means sleeping until
  // an event. Asking the beeper also closes its device once the tone is over.
  std::optional<int> wake_up = beeper_.CloseWhenQuiet();
  if (deadline) {
    const Uint64 now = SDL_GetTicks64();
    // The ticks are unsigned, so a deadline already past is caught before the subtraction, which
    // would wrap round.
    const int left = *deadline > now ? static_cast<int>(*deadline - now) : 0;
    wake_up = std::min(wake_up.value_or(INT_MAX), left);
  }
  if (const std::optional<std::uint64_t> title = title_.MillisecondsToChange(SDL_GetTicks64())) {
    wake_up = std::min(wake_up.value_or(INT_MAX), static_cast<int>(*title));
  }
  if (visible_ && CursorLookOf(*shown_).blinks) {
    const int blink = static_cast<int>(blink_.MillisecondsToChange(SDL_GetTicks64()));
    wake_up = wake_up ? std::min(*wake_up, blink) : blink;
  }
  return wake_up;
}

// Unless the history or the album is open, shown_ must be set, which the callers see to. The blink
// restarts first, because the cursor is drawn in the phase that follows. The history goes before
// the album, and both before the program's screen.
void SdlPlatform::Present() {
  blink_.Restart(SDL_GetTicks64());
  if (history_) {
    window_.Show(history_->Picture());
  } else {
    window_.Show(album_ ? image_.Render(album_->picture, false, {})
                        : image_.Render(*shown_, blink_.On(), Overlays()));
  }
  redraw_ = false;
  ShowTitle();
}

void SdlPlatform::ShowList(std::vector<std::string> lines) {
  list_ = std::move(lines);
  // An empty list takes the shown one away, as Overlays treats it as none.
  redraw_ = true;
}

void SdlPlatform::ShowTitle() {
  // The text depends on the time, since notices pass. The window is told only of a change, so this
  // can be called at every turn of the waiting loop.
  std::string text = title_.Text(SDL_GetTicks64());
  if (text != shown_title_) {
    window_.SetTitle(text);
    shown_title_ = std::move(text);
  }
}

// The screen has not changed since it was presented, as the program is waiting for a key, so only
// the cursor's cell is drawn again.
void SdlPlatform::BlinkCursor() {
  // Advance is asked last, so the blink moves on only when the cell is then drawn.
  if (!album_ && !history_ && visible_ && CursorLookOf(*shown_).blinks &&
      blink_.Advance(SDL_GetTicks64())) {
    const PixelArea cell = image_.Blink(*shown_);
    window_.ShowArea(image_.Image(), cell);
  }
}

// The caller owns the platform and sees it only through the WindowPlatform interface.
std::unique_ptr<WindowPlatform> OpenWindowPlatform(WindowSettings settings) {
  return std::make_unique<SdlPlatform>(std::move(settings));
}

}  // namespace twig
