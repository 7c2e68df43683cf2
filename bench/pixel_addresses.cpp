#include "bench/pixel_addresses.hpp"

#include <algorithm>

#include "console/draw_line.hpp"
#include "console/screen.hpp"

namespace twig::bench {

namespace {

constexpr Integer kOff{0};

// Collects the lit pixels of the given rows of a screen.
void CollectLitPixels(const Screen& screen, int first_row, int last_row,
                      std::vector<PixelAddress>& addresses) {
  for (int y = std::max(first_row, 0); y <= std::min(last_row, Screen::kHeight - 1); ++y) {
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

// Each line's lit pixels in turn, collected from a screen on which that line alone is drawn.
template <typename Take>
void ForEachLinesPixels(const std::vector<DrawnLine>& lines, Take take) {
  Screen screen;
  std::vector<PixelAddress> pixels;
  for (const DrawnLine& line : lines) {
    DrawLine(screen, line.x1, line.y1, line.x2, line.y2);
    pixels.clear();
    CollectLitPixels(screen, std::min(line.y1.Value(), line.y2.Value()),
                     std::max(line.y1.Value(), line.y2.Value()), pixels);
    take(pixels);
    // A line sets exactly its own pixels, so drawing it again unlit leaves the screen blank.
    DrawLine(screen, line.x1, line.y1, line.x2, line.y2, kOff);
  }
}

}  // namespace

std::vector<PixelAddress> PixelAddressesOf(const std::vector<DrawnLine>& lines) {
  std::vector<PixelAddress> addresses;
  ForEachLinesPixels(lines, [&](const std::vector<PixelAddress>& pixels) {
    addresses.insert(addresses.end(), pixels.begin(), pixels.end());
  });
  return addresses;
}

std::vector<PixelAddress> ByteWritesOf(const std::vector<DrawnLine>& lines) {
  std::vector<PixelAddress> writes;
  ForEachLinesPixels(lines, [&](const std::vector<PixelAddress>& pixels) {
    // Collected row by row in screen order, so the pixels that share a byte come together.
    const std::size_t first = writes.size();
    for (const PixelAddress pixel : pixels) {
      if (writes.size() > first && writes.back().byte == pixel.byte) {
        writes.back().mask |= pixel.mask;
      } else {
        writes.push_back(pixel);
      }
    }
  });
  return writes;
}

std::vector<PixelAddress> LitPixelsOf(const Screen& screen) {
  std::vector<PixelAddress> addresses;
  CollectLitPixels(screen, 0, Screen::kHeight - 1, addresses);
  return addresses;
}

}  // namespace twig::bench
