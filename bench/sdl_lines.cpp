/*
 * Draws lines through a software renderer into a surface in memory, whose pixels can then be read
 * back one at a time. The constructor sets up surface, palette and colour, Draw adds lines without
 * clearing earlier ones, and Lit inspects the result.
 */
#include "bench/sdl_lines.hpp"

#include <stdexcept>
#include <string>

#include "console/screen.hpp"

namespace twig::bench {

SdlLines::SdlLines()
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, Screen::kWidth, Screen::kHeight, 8,
                                              SDL_PIXELFORMAT_INDEX8)),
      renderer_(surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
  if (renderer_ == nullptr) {
    throw std::runtime_error(std::string("SDL software renderer: ") + SDL_GetError());
  }
  // A new 8-bit surface's palette is all black; the drawing colour needs an entry of its own.
  const SDL_Color colours[] = {{0, 0, 0, 255}, {255, 255, 255, 255}};
  SDL_SetPaletteColors(surface_->format->palette, colours, 0, 2);
  SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
}

SdlLines::~SdlLines() {
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void SdlLines::Draw(const std::vector<DrawnLine>& lines) {
  for (const DrawnLine& line : lines) {
    SDL_RenderDrawLine(renderer_, line.x1.Value(), line.y1.Value(), line.x2.Value(),
                       line.y2.Value());
  }
  // SDL may queue draw calls; flushing makes the pixels current before Lit reads them.
  SDL_RenderFlush(renderer_);
}

bool SdlLines::Lit(int x, int y) const {
  // Rows are pitch bytes apart, which can exceed the width.
  return static_cast<const std::uint8_t*>(surface_->pixels)[y * surface_->pitch + x] != 0;
}

}  // namespace twig::bench
