/*
 * Collects the non-zero bytes of a box of a picture once, then sets them elsewhere with an OR, so
 * pixels already lit there stay lit. FitsMovedBy must hold for a move before SetMovedBy makes it.
 */
#include "console/pixel_stamp.hpp"

namespace twig {

namespace {

constexpr int kPixelsPerByte = 8;

}  // namespace

PixelStamp::PixelStamp(const Screen& picture, const PixelBox& box) : box_(box) {
  for (int y = box.top; y <= box.bottom; ++y) {
    const std::uint8_t* row = picture.PixelRow(y);
    for (int byte = box.left / kPixelsPerByte; byte <= box.right / kPixelsPerByte; ++byte) {
      if (row[byte] != 0) {
        writes_.push_back(
            {static_cast<std::uint16_t>(y), static_cast<std::uint8_t>(byte), row[byte]});
      }
    }
  }
}

bool PixelStamp::FitsMovedBy(int dx, int dy) const {
  // Moves to the left qualify too: -16 % 8 is 0, and SetMovedBy then shifts by -2 bytes.
  return dx % kPixelsPerByte == 0 && box_.MovedBy(dx, dy).LiesOnScreen();
}

void PixelStamp::SetMovedBy(Screen& screen, int dx, int dy) const {
  const int byte_shift = dx / kPixelsPerByte;
  for (const Write write : writes_) {
    screen.PixelRow(write.row + dy)[write.byte + byte_shift] |= write.mask;
  }
}

}  // namespace twig
