#pragma once

#include <SDL_video.h>

namespace twig {

// Gives the window the program's icon, drawn at build time by the program's own drawing code.
void ShowWindowIcon(SDL_Window* window);

}  // namespace twig
