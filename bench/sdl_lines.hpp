#pragma once

#include <SDL.h>

#include <vector>

#include "console/console.hpp"

namespace twig::bench {

// SDL2's software renderer drawing lines on an 8-bit surface of the screen's size, clipping them
// its own way.
class SdlLines {
 public:
  SdlLines();
  SdlLines(const SdlLines&) = delete;
  SdlLines& operator=(const SdlLines&) = delete;
  ~SdlLines();

  void Draw(const std::vector<DrawnLine>& lines);
  bool Lit(int x, int y) const;

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace twig::bench
