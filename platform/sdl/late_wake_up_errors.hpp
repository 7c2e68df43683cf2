#pragma once

namespace twig {

// SDL ends its wait for events by sending the window an event over a second connection to the X
// server. When a key closes the window at once, the server may take that event after the window
// is gone, and Xlib's answer to the error is to end the program with status 1 at SDL_Quit. That
// error is harmless, so on X it alone is ignored; every other error is handled as before.
void IgnoreLateWakeUps();

}  // namespace twig
