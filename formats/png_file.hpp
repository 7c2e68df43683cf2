#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "formats/bitmap.hpp"
#include "formats/screen_image.hpp"

namespace twig {

struct PngOptions {
  int scale_x = 1;  // each pixel repeated this many times across
  int scale_y = 1;  // and this many times down
  // Records in the file (pHYs) that a pixel of the original display is 2.4 times taller than
  // wide, so that a viewer that honours it shows the picture in its true proportions.
  bool physical_aspect = true;
};

// 2 × 5 stored pixels for each of the display's, 1280 × 1000 per screen: close enough to square
// that no pHYs is needed, for the many viewers that ignore it. Here, where the page, which has no
// PNG writer of its own in C++, takes them too.
inline PngOptions SquarePixels() { return {.scale_x = 2, .scale_y = 5, .physical_aspect = false}; }

// The pixels of a picture meant for people: square unless the display's own are asked for, 640 ×
// 200 per screen with their shape recorded.
inline PngOptions PicturePixels(bool display_pixels) {
  return display_pixels ? PngOptions{} : SquarePixels();
}

// An 8-bit grey PNG. Throws std::runtime_error naming the file when it cannot be written; no
// partial file is left behind.
void WritePng(const std::filesystem::path& path, const ScreenImage& image,
              const PngOptions& options);

// A 1-bit grey PNG of a picture in the screen's pixels, lit pixels white, each pixel scaled as the
// options say, with the display's pixel shape recorded (pHYs) unless they say otherwise. Throws
// std::runtime_error naming the file when it cannot be written; no partial file is left behind.
void WritePng(const std::filesystem::path& path, const Bitmap& bitmap,
              const PngOptions& options = {});

// An 8-bit grey PNG of any size with square pixels (a chart, not a screen). Throws
// std::runtime_error naming the file when it cannot be written; no partial file is left behind.
void WriteGreyPng(const std::filesystem::path& path, int width, int height,
                  const std::vector<std::uint8_t>& grey);

}  // namespace twig
