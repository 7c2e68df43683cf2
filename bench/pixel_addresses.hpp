#pragma once

#include <cstdint>
#include <vector>

#include "console/console.hpp"

namespace twig::bench {

// One pixel as a byte of the packed bitmap and the bit within it.
struct PixelAddress {
  std::uint16_t byte;
  std::uint8_t mask;
};

// Every pixel that drawing the lines one by one sets, line after line (each line's pixels in
// screen order); a pixel set by two lines is listed twice, as it is written twice.
std::vector<PixelAddress> PixelAddressesOf(const std::vector<DrawnLine>& lines);

}  // namespace twig::bench
