#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace twig {

// A two-colour picture of any size, packed as the screen packs its pixels: eight to a byte,
// leftmost in the top bit, each row starting on a byte of its own. A set bit is lit.
class Bitmap {
 public:
  Bitmap(int width, int height)
      : width_(width),
        height_(height),
        bytes_per_row_((width + 7) / 8),
        bits_(static_cast<std::size_t>(bytes_per_row_) * height) {}
  // A picture from bytes packed as above, one row after another. Throws std::invalid_argument
  // when they are not width × height pixels.
  Bitmap(int width, int height, std::vector<std::uint8_t> bits)
      : width_(width), height_(height), bytes_per_row_((width + 7) / 8), bits_(std::move(bits)) {
    if (bits_.size() != static_cast<std::size_t>(bytes_per_row_) * height) {
      throw std::invalid_argument("packed pixels of the wrong size for the picture");
    }
  }

  int Width() const { return width_; }
  int Height() const { return height_; }

  bool Pixel(int x, int y) const { return (bits_[Index(x, y)] & Mask(x)) != 0; }
  void Light(int x, int y) { bits_[Index(x, y)] |= Mask(x); }

  const std::uint8_t* Row(int y) const {
    return &bits_[static_cast<std::size_t>(y) * bytes_per_row_];
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * bytes_per_row_ + static_cast<std::size_t>(x / 8);
  }
  static std::uint8_t Mask(int x) { return static_cast<std::uint8_t>(0x80 >> (x % 8)); }

  int width_;
  int height_;
  int bytes_per_row_;
  std::vector<std::uint8_t> bits_;
};

}  // namespace twig
