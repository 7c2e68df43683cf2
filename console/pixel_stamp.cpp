#include "console/pixel_stamp.hpp"

namespace twig {

namespace {

constexpr int kPixelsPerByte = 8;

}  // namespace

PixelStamp::PixelStamp(const Screen& picture, int left, int top, int right, int bottom)
    : left_(left), top_(top), right_(right), bottom_(bottom) {
  for (int y = top; y <= bottom; ++y) {
    const std::uint8_t* row = picture.PixelRow(y);
    for (int byte = left / kPixelsPerByte; byte <= right / kPixelsPerByte; ++byte) {
      if (row[byte] != 0) {
        writes_.push_back(
            {static_cast<std::uint16_t>(y), static_cast<std::uint8_t>(byte), row[byte]});
      }
    }
  }
}

bool PixelStamp::FitsMovedBy(int dx, int dy) const {
  return dx % kPixelsPerByte == 0 && left_ + dx >= 0 && right_ + dx < Screen::kWidth &&
         top_ + dy >= 0 && bottom_ + dy < Screen::kHeight;
}

void PixelStamp::SetMovedBy(Screen& screen, int dx, int dy) const {
  const int byte_shift = dx / kPixelsPerByte;
  for (const Write write : writes_) {
    screen.PixelRow(write.row + dy)[write.byte + byte_shift] |= write.mask;
  }
}

}  // namespace twig
