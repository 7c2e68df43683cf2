#if TWIGLINGS_HAS_WINDOW

#include "platform/sdl/keys_overlay.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/window_keys.hpp"

namespace twig {
namespace {

// The list covers its box and nothing else, and the box lies within the screen.
TEST(SdlKeysOverlayTest, DrawsOnlyInsideItsBoxOnTheScreen) {
  const PixelArea box = KeysOverlayArea();
  ASSERT_GE(box.x, 0);
  ASSERT_GE(box.y, 0);
  ASSERT_LE(box.x + box.width, ScreenImage::kWidth);
  ASSERT_LE(box.y + box.height, ScreenImage::kHeight);
  // 0x55 marks an untouched pixel, being neither black nor the 0xFF counted as lit.
  ScreenImage image{std::vector<std::uint8_t>(ScreenImage::kWidth * ScreenImage::kHeight, 0x55)};
  DrawKeysOverlay(image);
  int changed_outside = 0;
  int lit_inside = 0;
  for (int y = 0; y < ScreenImage::kHeight; ++y) {
    for (int x = 0; x < ScreenImage::kWidth; ++x) {
      const std::uint8_t level = image.grey[static_cast<std::size_t>(y * ScreenImage::kWidth + x)];
      const bool inside =
          x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
      changed_outside += !inside && level != 0x55;
      lit_inside += inside && level == 0xFF;
      // A pixel still at 0x55 counts as a hole, so the overlay must not paint with that grey
      // itself.
      ASSERT_TRUE(!inside || level != 0x55)
          << "the box lets the screen through at " << x << "," << y;
    }
  }
  EXPECT_EQ(changed_outside, 0);
  EXPECT_GT(lit_inside, 1000);  // the text is there
}

// The list is the window's key table, one line a row.
TEST(SdlKeysOverlayTest, ListsEveryRowOfTheKeyTable) {
  const std::vector<std::string> lines = KeysOverlayLines();
  for (const WindowKey& row : kWindowKeys) {
    const bool listed = std::any_of(lines.begin(), lines.end(), [&row](const std::string& line) {
      return line.starts_with(row.keys) && line.ends_with(row.summary);
    });
    EXPECT_TRUE(listed) << row.keys;
  }
}

}  // namespace
}  // namespace twig

#endif
