#pragma once

#include <cstdint>
#include <vector>

#include "console/console.hpp"

namespace twig::bench {

// One write of the packed bitmap: a byte and the bits set in it.
struct PixelAddress {
  std::uint16_t byte;
  std::uint8_t mask;
};

// Every pixel that drawing the lines one by one sets, line after line (each line's pixels in
// screen order); a pixel set by two lines is listed twice, as it is written twice.
std::vector<PixelAddress> PixelAddressesOf(const std::vector<DrawnLine>& lines);

// The same pixels a byte at a time: a line's pixels that share a byte are one write of their bits
// together.
std::vector<PixelAddress> ByteWritesOf(const std::vector<DrawnLine>& lines);

// Each lit pixel of the screen once.
std::vector<PixelAddress> LitPixelsOf(const Screen& screen);

}  // namespace twig::bench
