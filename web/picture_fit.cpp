// The window's fit of the picture, for the page's own thread: a WebAssembly module of its own,
// with no runtime, so that the page sizes its screen by the very rule the window uses.

#include "platform/sdl/pixel_scale.hpp"

// The picture's size in a room of width × height device pixels, as width × 65536 + height.
extern "C" int PictureFit(int width, int height) {
  const twig::PixelArea picture = twig::PlacePicture(width, height, twig::Scaling::Sharp);
  return picture.width * 65536 + picture.height;
}
