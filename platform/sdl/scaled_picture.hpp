#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formats/screen_image.hpp"
#include "platform/sdl/pixel_scale.hpp"
#include "platform/sdl/sharp_axis.hpp"

namespace twig {

// The screen's picture as a window of a given size shows it: placed by PlacePicture and scaled
// sharply into a frame of 32-bit ARGB pixels, black around the picture.
class ScaledPicture {
 public:
  ScaledPicture(int width, int height, Scaling scaling);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint32_t>& Frame() const { return frame_; }

  // Draws the whole picture.
  void Draw(const ScreenImage& image);
  // Draws only the window pixels that show some of this area of the screen, and gives them.
  PixelArea DrawArea(const ScreenImage& image, const PixelArea& screen_area);

  // The screen pixel at a window pixel, if the picture covers it.
  std::optional<PixelPosition> ScreenPixelAt(PixelPosition window_pixel) const;

 private:
  std::uint32_t* RowAt(int y);  // the frame's row at this row of the picture
  void DrawRow(const ScreenImage& image, const AxisSample& down, int x_begin, int x_end,
               std::uint32_t* row) const;

  int width_;
  int height_;
  PixelArea placement_;
  std::vector<AxisSample> across_;
  std::vector<AxisSample> down_;
  std::vector<std::uint32_t> frame_;
};

}  // namespace twig
