/*
 * Checks how ScaledPicture turns a screen image into a window frame. One test redraws a single
 * cell over an earlier frame and compares the result with a fresh full drawing; the other checks
 * the exact blocks of a whole scale and the way back from a window position to a screen pixel.
 * DrawArea builds on the frame that Draw left, so Draw comes first.
 */
#if TWIGLINGS_HAS_WINDOW

#include "platform/sdl/scaled_picture.hpp"

#include <gtest/gtest.h>

namespace twig {
namespace {

// Lights one pixel in five: 7919 leaves 4 when divided by 5, so seed 0 lights indexes 0, 5, 10 and
// so on.
ScreenImage Speckled(unsigned seed) {
  ScreenImage image{std::vector<std::uint8_t>(ScreenImage::kWidth * ScreenImage::kHeight)};
  for (std::size_t i = 0; i < image.grey.size(); ++i) {
    image.grey[i] = ((i * 7919 + seed) % 5) == 0 ? 0xFF : 0;
  }
  return image;
}

// The blinking cursor redraws only its cell: that must leave the frame exactly as drawing the
// whole picture anew would, at a whole scale and at a sharply scaled size, and report every
// window pixel it changed.
TEST(SdlScaledPictureTest, DrawingAnAreaMatchesDrawingTheWholePicture) {
  for (const auto& [width, height] : {std::pair{1280, 1000}, {1366, 768}, {700, 600}}) {
    const ScreenImage before = Speckled(0);
    ScreenImage after = before;
    const PixelArea cell{8 * 37, 8 * 3, 8, 8};
    for (int y = cell.y; y < cell.y + cell.height; ++y) {
      for (int x = cell.x; x < cell.x + cell.width; ++x) {
        std::uint8_t& level = after.grey[static_cast<std::size_t>(y * ScreenImage::kWidth + x)];
        // Every pixel of the cell flips, so one that the redraw misses shows up in the comparison.
        level = level == 0 ? 0xFF : 0;
      }
    }
    ScaledPicture updated(width, height, Scaling::Sharp);
    updated.Draw(before);
    // A copy, taken before DrawArea changes the frame.
    const std::vector<std::uint32_t> old_frame = updated.Frame();
    const PixelArea changed = updated.DrawArea(after, cell);
    ScaledPicture fresh(width, height, Scaling::Sharp);
    fresh.Draw(after);
    ASSERT_EQ(updated.Frame(), fresh.Frame()) << width << " x " << height;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * width + x;
        const bool inside = x >= changed.x && x < changed.x + changed.width && y >= changed.y &&
                            y < changed.y + changed.height;
        // Pixels inside the reported area may stay the same; only a change outside it fails.
        ASSERT_TRUE(inside || old_frame[at] == fresh.Frame()[at])
            << width << " x " << height << ": " << x << "," << y << " changed outside";
      }
    }
  }
}

TEST(SdlScaledPictureTest, AWholeScaleShowsEachPixelAsAnExactBlock) {
  ScreenImage image{std::vector<std::uint8_t>(ScreenImage::kWidth * ScreenImage::kHeight, 0)};
  image.grey[static_cast<std::size_t>(100 * ScreenImage::kWidth + 320)] = 0xAA;
  ScaledPicture picture(1300, 1000, Scaling::Sharp);  // 2 x 5, centred: x from 10, y from 0
  picture.Draw(image);
  for (std::size_t at = 0; at < picture.Frame().size(); ++at) {
    const int x = static_cast<int>(at % 1300);
    const int y = static_cast<int>(at / 1300);
    // Screen pixel (320, 100) starts at x = 10 + 320 × 2 = 650 and y = 100 × 5 = 500, and fills 2
    // × 5 window pixels.
    const bool block = x >= 10 + 640 && x < 10 + 642 && y >= 500 && y < 505;
    ASSERT_EQ(picture.Frame()[at], block ? 0xFFAAAAAAu : 0xFF000000u) << x << "," << y;
  }
  EXPECT_EQ(picture.ScreenPixelAt({10 + 641, 504}), (PixelPosition{320, 100}));
  // x = 9 lies in the left margin, which belongs to no screen pixel.
  EXPECT_EQ(picture.ScreenPixelAt({9, 600}), std::nullopt);
}

}  // namespace
}  // namespace twig

#endif
