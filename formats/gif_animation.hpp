#pragma once

#include <memory>
#include <string>

#include "formats/bitmap.hpp"

namespace twig {

struct GifOptions {
  int frame_centiseconds = 50;
  int scale_x = 1;  // each pixel repeated this many times across
  int scale_y = 1;  // and this many times down
  // Records in the file that a pixel is 2.4 times taller than wide, as the display's are.
  bool physical_aspect = true;
};

// A looping two-colour GIF animation (dark and lit, lit white) built in memory, a frame at a time,
// so that a long film never holds more than one frame's pixels. Throws std::runtime_error when the
// encoder fails.
class GifAnimation {
 public:
  GifAnimation(int width, int height, const GifOptions& options);
  GifAnimation(const GifAnimation&) = delete;
  GifAnimation& operator=(const GifAnimation&) = delete;
  ~GifAnimation();

  // Every frame is the size given at the start and shows for the frame time.
  void AddFrame(const Bitmap& frame);
  // The whole file; no frame may be added after.
  std::string Finish();

 private:
  struct Encoder;
  // The encoder writes into the bytes up to its end, so they outlive it.
  std::string bytes_;
  std::unique_ptr<Encoder> encoder_;
  int width_;
  int height_;
  GifOptions options_;
};

}  // namespace twig
