#include "platform/sdl/sdl_window.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/sdl/late_wake_up_errors.hpp"
#include "platform/sdl/window_geometry.hpp"
#include "platform/sdl/window_icon.hpp"
#include "platform/sdl/window_placement.hpp"

namespace twig {

namespace {

// Room left for the title bar and frame that the window manager puts around the window.
constexpr int kDecorationHeight = 40;
// The smallest window whose picture is still 4 : 3 at a whole-number scale of one or more.
constexpr int kMinimumWidth = Screen::kWidth;
constexpr int kMinimumHeight = Screen::kWidth * 3 / 4;

[[noreturn]] void ThrowNoDisplay(const std::string& reason) {
  throw std::runtime_error("no display to open the window on (" + reason +
                           "); use --headless to run without a window");
}

const char* Setting(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// Without a choice of the user's, SDL is offered only the drivers whose display is announced.
// Left to itself it also tries Wayland with no compositor about, whose library then writes to
// stderr, and ends on an invisible offscreen driver.
void ChooseVideoDrivers() {
  if (Setting("SDL_VIDEODRIVER") != nullptr) {
    return;
  }
  std::string drivers;
  if (Setting("DISPLAY") != nullptr) {
    drivers = "x11";
  }
  if (Setting("WAYLAND_DISPLAY") != nullptr) {
    drivers += drivers.empty() ? "wayland" : ",wayland";
  }
  if (drivers.empty()) {
    ThrowNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// SDL says only that no video device is available; the user needs to know which display failed.
std::string DisplaysTried() {
  std::string tried;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* value = Setting(variable)) {
      tried += (tried.empty() ? "" : " or ") + std::string(variable) + "=" + value;
    }
  }
  return tried;
}

void StartVideo() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  ChooseVideoDrivers();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    const std::string tried = DisplaysTried();
    ThrowNoDisplay(tried.empty() ? std::string(SDL_GetError())
                                 : "cannot open the display " + tried + ": " + SDL_GetError());
  }
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    SDL_Quit();
    ThrowNoDisplay("SDL found only its invisible '" + std::string(driver) + "' video driver");
  }
  IgnoreLateWakeUps();
}

// The room the desktop leaves for the window's picture, below its title bar.
PixelArea UsableRoom() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    return {0, 0, 2 * Screen::kWidth, 5 * Screen::kHeight};  // what the common desktops have
  }
  return {0, 0, usable.w, usable.h - kDecorationHeight};
}

// The pixel-exact 2 × 5 window (1280 × 1000) where the desktop has room for it, so that the
// picture is the original display's shape to the pixel; elsewhere, as on most laptops, the
// largest 4 : 3 window that fits, sharply scaled. --scaling integer keeps to whole numbers.
PixelArea StartingSize(Scaling scaling) {
  const PixelArea room = UsableRoom();
  const PixelScale whole = ChoosePixelScale(room.width, room.height);
  if (scaling == Scaling::Integer || whole == PixelScale{2, 5}) {
    return {0, 0, Screen::kWidth * whole.across, Screen::kHeight * whole.down};
  }
  const PixelArea filled = PlacePicture(room.width, room.height, Scaling::Sharp);
  return {0, 0, std::max(filled.width, kMinimumWidth), std::max(filled.height, kMinimumHeight)};
}

[[noreturn]] void ThrowSdlError(const char* what) {
  const std::string message = std::string(what) + ": " + SDL_GetError();
  SDL_Quit();
  throw std::runtime_error(message);
}

SDL_Rect ToRect(const PixelArea& area) { return {area.x, area.y, area.width, area.height}; }

// The display that holds the window's centre, if one does.
std::optional<int> DisplayOf(const WindowGeometry& geometry) {
  const SDL_Point centre{geometry.x + geometry.width / 2, geometry.y + geometry.height / 2};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&centre, &bounds)) {
      return display;
    }
  }
  return std::nullopt;
}

// A window remembered on another screen, larger or elsewhere, would open partly out of sight: it
// is brought onto the room of the display it was on, or of the first one.
WindowGeometry OnTheScreen(const WindowGeometry& remembered) {
  const std::optional<int> display = DisplayOf(remembered);
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display.value_or(0), &usable) != 0) {
    return remembered;
  }
  const PixelArea room{usable.x, usable.y, usable.w, usable.h - kDecorationHeight};
  return BroughtOnto(remembered, room, kMinimumWidth, kMinimumHeight, display.has_value());
}

// The remembered place and size, or the starting size, centred.
WindowGeometry StartingGeometry(Scaling scaling) {
  if (const std::optional<WindowGeometry> remembered = LoadWindowGeometry()) {
    return OnTheScreen(*remembered);
  }
  const PixelArea size = StartingSize(scaling);
  return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, false};
}

}  // namespace

SdlWindow::SdlWindow(Scaling scaling) : scaling_(scaling) {
  StartVideo();
  const WindowGeometry start = StartingGeometry(scaling);
  window_ = SDL_CreateWindow("Twiglings", start.x, start.y, start.width, start.height,
                             SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    ThrowSdlError("cannot open the window");
  }
  SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
  ShowWindowIcon(window_);
  if (!Fit()) {
    ThrowSdlError("cannot draw into the window");
  }
  SDL_StartTextInput();
  Copy({0, 0, picture_->Width(), picture_->Height()});
  if (start.full_screen) {
    ToggleFullScreen();
  }
}

SdlWindow::~SdlWindow() {
  SaveWindowGeometry(Geometry());
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool SdlWindow::Fit() {
  surface_ = SDL_GetWindowSurface(window_);
  if (surface_ == nullptr) {
    return false;
  }
  if (!picture_ || picture_->Width() != surface_->w || picture_->Height() != surface_->h) {
    picture_.emplace(surface_->w, surface_->h, scaling_);
    picture_blank_ = true;
  }
  return true;
}

void SdlWindow::Show(const ScreenImage& image) {
  if (Fit()) {
    picture_->Draw(image);
    picture_blank_ = false;
    Copy({0, 0, picture_->Width(), picture_->Height()});
  }
}

void SdlWindow::ShowArea(const ScreenImage& image, const PixelArea& screen_area) {
  if (!Fit()) {
    return;
  }
  if (picture_blank_) {
    Show(image);
  } else {
    Copy(picture_->DrawArea(image, screen_area));
  }
}

// A frame that cannot be copied is skipped; the next one tries again.
void SdlWindow::Copy(const PixelArea& area) {
  if (area.width <= 0 || area.height <= 0) {
    return;
  }
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(picture_->Frame().data()), picture_->Width(), picture_->Height(),
      32, picture_->Width() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (frame == nullptr) {
    return;
  }
  SDL_Rect rect = ToRect(area);
  SDL_Rect target = rect;
  if (SDL_BlitSurface(frame, &rect, surface_, &target) == 0) {
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
  }
  SDL_FreeSurface(frame);
}

// Full screen is asked of the window manager. With none (a bare X server, a kiosk), the window
// covers the display itself. A manager announces itself on the root window, already when the
// window has only just been made and has no frame yet (a full screen remembered from last time).
bool SdlWindow::WindowManagerRuns() const {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
    return true;
  }
  Display* display = info.info.x11.display;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) {
    return false;
  }
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  const int got = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                     XA_WINDOW, &type, &format, &count, &left, &data);
  if (data != nullptr) {
    XFree(data);
  }
  return got == Success && count == 1;
}

void SdlWindow::KeepMinimumSize() {
  if (full_screen_ != FullScreen::Off) {
    return;
  }
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (width < kMinimumWidth || height < kMinimumHeight) {
    SDL_SetWindowSize(window_, std::max(width, kMinimumWidth), std::max(height, kMinimumHeight));
  }
}

// Nothing else restores the window's place and size, so they are kept here.
void SdlWindow::ToggleFullScreen() {
  if (full_screen_ == FullScreen::Off) {
    maximised_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    frame_ = {};
    SDL_GetWindowBordersSize(window_, &frame_.y, &frame_.x, nullptr, nullptr);
    SDL_Rect display{};
    if (!WindowManagerRuns() &&
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
      SDL_SetWindowBordered(window_, SDL_FALSE);
      SDL_SetWindowPosition(window_, display.x, display.y);
      SDL_SetWindowSize(window_, display.w, display.h);
      full_screen_ = FullScreen::Covering;
    } else {
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
      full_screen_ = FullScreen::Managed;
    }
    return;
  }
  if (full_screen_ == FullScreen::Managed) {
    SDL_SetWindowFullscreen(window_, 0);
  } else {
    SDL_SetWindowBordered(window_, SDL_TRUE);
  }
  full_screen_ = FullScreen::Off;
  // A maximised window is the manager's to size: given its old size back as an ordinary
  // window's, it would stand a title bar's height past the bottom of the screen.
  if (maximised_) {
    SDL_MaximizeWindow(window_);
    return;
  }
  SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
  SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
}

// Xlib converts a title by the C library's character type, which the program leaves at "C" for
// its own texts: a title beyond ASCII needs UTF-8 for the moment it is set, and a plain one is
// left as plain text, which every tool reads.
WindowGeometry SdlWindow::Geometry() const {
  if (full_screen_ != FullScreen::Off) {
    return {windowed_.x - frame_.x, windowed_.y - frame_.y, windowed_.w, windowed_.h, true};
  }
  // A window manager places the frame where the window is asked to stand; the window itself
  // stands inside it, so remembering the window's own place would creep by the title bar.
  WindowGeometry geometry;
  SDL_GetWindowPosition(window_, &geometry.x, &geometry.y);
  SDL_GetWindowSize(window_, &geometry.width, &geometry.height);
  int top = 0;
  int left = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
    geometry.x -= left;
    geometry.y -= top;
  }
  return geometry;
}

void SdlWindow::SetTitle(const std::string& title) {
  const bool plain = std::all_of(title.begin(), title.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  const std::string previous = std::setlocale(LC_CTYPE, nullptr);
  if (!plain) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  SDL_SetWindowTitle(window_, title.c_str());
  std::setlocale(LC_CTYPE, previous.c_str());
}

std::optional<PixelPosition> SdlWindow::ScreenPixelAt(PixelPosition window_point) const {
  return picture_ ? picture_->ScreenPixelAt(window_point) : std::nullopt;
}

}  // namespace twig
