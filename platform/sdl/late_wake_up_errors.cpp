/*
 * Puts an error handler before Xlib's present one, which still gets what is not ignored; SDL's
 * video must be started first.
 */
#include "platform/sdl/late_wake_up_errors.hpp"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <string_view>

namespace twig {

namespace {

XErrorHandler& EarlierHandler() {
  static XErrorHandler earlier = nullptr;
  return earlier;
}

int IgnoreSendingToGoneWindow(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
    return 0;
  }
  return EarlierHandler() != nullptr ? EarlierHandler()(display, error) : 0;
}

}  // namespace

void IgnoreLateWakeUps() {
  // Installed once only: a second time it would be saved as its own predecessor and call itself
  // without end.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && EarlierHandler() == nullptr) {
    EarlierHandler() = XSetErrorHandler(IgnoreSendingToGoneWindow);
  }
}

}  // namespace twig
