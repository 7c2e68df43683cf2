#pragma once

#include <cstdint>
#include <vector>

#include "console/pixel_box.hpp"
#include "console/screen.hpp"

namespace twig {

// The lit pixels of a box of the screen, kept as the byte writes that set them, so that the same
// picture can be set again elsewhere, moved by whole bytes across and any number of rows down, a
// byte at a time.
class PixelStamp {
 public:
  // The part of a picture within a box that lies on the screen.
  PixelStamp(const Screen& picture, const PixelBox& box);

  // Whether the picture moved by (dx, dy) lies wholly on the screen, dx a whole number of bytes.
  bool FitsMovedBy(int dx, int dy) const;
  void SetMovedBy(Screen& screen, int dx, int dy) const;

 private:
  struct Write {
    std::uint16_t row;
    std::uint8_t byte;
    std::uint8_t mask;
  };

  std::vector<Write> writes_;
  PixelBox box_;
};

}  // namespace twig
