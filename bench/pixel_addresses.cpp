#include "bench/pixel_addresses.hpp"

#include <algorithm>

#include "console/draw_line.hpp"
#include "console/screen.hpp"

namespace twig::bench {

namespace {

constexpr Integer kOff{0};

// Collects the lit pixels of a screen on which only this line is drawn, from the rows it spans.
void CollectLitPixels(const Screen& screen, const DrawnLine& line,
                      std::vector<PixelAddress>& addresses) {
  const int y1 = line.y1.Value();
  const int y2 = line.y2.Value();
  const int last_row = std::min(std::max(y1, y2), Screen::kHeight - 1);
  for (int y = std::max(std::min(y1, y2), 0); y <= last_row; ++y) {
    const std::uint8_t* row = screen.PixelRow(y);
    for (int column = 0; column < Screen::kBytesPerRow; ++column) {
      for (std::uint8_t mask = 0x80; row[column] != 0 && mask != 0; mask >>= 1) {
        if ((row[column] & mask) != 0) {
          addresses.push_back(
              {static_cast<std::uint16_t>(y * Screen::kBytesPerRow + column), mask});
        }
      }
    }
  }
}

}  // namespace

std::vector<PixelAddress> PixelAddressesOf(const std::vector<DrawnLine>& lines) {
  std::vector<PixelAddress> addresses;
  Screen screen;
  for (const DrawnLine& line : lines) {
    DrawLine(screen, line.x1, line.y1, line.x2, line.y2);
    CollectLitPixels(screen, line, addresses);
    // A line sets exactly its own pixels, so drawing it again unlit leaves the screen blank.
    DrawLine(screen, line.x1, line.y1, line.x2, line.y2, kOff);
  }
  return addresses;
}

}  // namespace twig::bench
