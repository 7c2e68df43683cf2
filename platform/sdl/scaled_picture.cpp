/*
 * Scales the grey screen image into a frame of ARGB pixels the size of the window. The constructor
 * fixes the picture's place and works out, for each of its columns and rows, which two screen
 * pixels to blend and by what weight. DrawArea then redraws just the window pixels that a part of
 * the screen touches and returns their rectangle, while the rest of the frame keeps what it held.
 * ScreenPixelAt goes the other way, from a window pixel to the screen.
 */
#include "platform/sdl/scaled_picture.hpp"

#include <algorithm>

namespace twig {

namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

// The grey level must not exceed 255, or it would spill into the next colour's bits.
std::uint32_t Argb(unsigned grey) { return kOpaqueBlack | (grey << 16) | (grey << 8) | grey; }

unsigned Blend(unsigned first, unsigned second, int second_weight) {
  // The result is still multiplied by kWholeWeight; callers divide once at the end, so that
  // rounding happens only once.
  return first * static_cast<unsigned>(AxisSample::kWholeWeight - second_weight) +
         second * static_cast<unsigned>(second_weight);
}

// The window pixels, counted from the picture's edge, whose samples touch screen pixels
// [begin, end) of an axis.
std::pair<int, int> TouchingSamples(const std::vector<AxisSample>& samples, int begin, int end) {
  // The samples must be in rising order. For the range 8 to 16, a sample blending pixels 7 and 8
  // is the earliest that can count, and one blending 15 and 16 still belongs.
  const auto first = std::find_if(samples.begin(), samples.end(),
                                  [begin](const AxisSample& s) { return s.second >= begin; });
  const auto last =
      std::find_if(first, samples.end(), [end](const AxisSample& s) { return s.first >= end; });
  return {static_cast<int>(first - samples.begin()), static_cast<int>(last - samples.begin())};
}

}  // namespace

// The two axes read placement_, so it must be declared before them in the class. The black fill
// also serves as the border, which drawing never touches.
ScaledPicture::ScaledPicture(int width, int height, Scaling scaling)
    : width_(width),
      height_(height),
      placement_(PlacePicture(width, height, scaling)),
      across_(SharpAxis(ScreenImage::kWidth, placement_.width)),
      down_(SharpAxis(ScreenImage::kHeight, placement_.height)),
      frame_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kOpaqueBlack) {}

void ScaledPicture::Draw(const ScreenImage& image) {
  DrawArea(image, {0, 0, ScreenImage::kWidth, ScreenImage::kHeight});
}

PixelArea ScaledPicture::DrawArea(const ScreenImage& image, const PixelArea& screen_area) {
  const auto [left, right] =
      TouchingSamples(across_, screen_area.x, screen_area.x + screen_area.width);
  const auto [top, bottom] =
      TouchingSamples(down_, screen_area.y, screen_area.y + screen_area.height);
  // A window smaller than the screen crops the picture's edges.
  const int x_begin = std::max(left, -placement_.x);
  // The bounds are counted from the picture's edge. In a window 600 pixels wide, a picture of 640
  // lies at -20, so columns 20 to 619 are drawn.
  const int x_end = std::min(right, width_ - placement_.x);
  const int y_begin = std::max(top, -placement_.y);
  const int y_end = std::min(bottom, height_ - placement_.y);
  for (int y = y_begin; y < y_end; ++y) {
    std::uint32_t* row = RowAt(y) + placement_.x;
    // A row that shows what the row above shows is a copy: most rows at a whole scale.
    if (y > y_begin &&
        down_[static_cast<std::size_t>(y)] == down_[static_cast<std::size_t>(y - 1)]) {
      // Since y is past y_begin, the row above was drawn in this same call and is up to date over
      // these columns.
      std::copy(RowAt(y - 1) + placement_.x + x_begin, RowAt(y - 1) + placement_.x + x_end,
                row + x_begin);
    } else {
      DrawRow(image, down_[static_cast<std::size_t>(y)], x_begin, x_end, row);
    }
  }
  // An area that lies wholly in the cropped part gives a size of 0, not a negative one.
  return {placement_.x + x_begin, placement_.y + y_begin, std::max(0, x_end - x_begin),
          std::max(0, y_end - y_begin)};
}

std::uint32_t* ScaledPicture::RowAt(int y) {
  return &frame_[static_cast<std::size_t>(placement_.y + y) * static_cast<std::size_t>(width_)];
}

void ScaledPicture::DrawRow(const ScreenImage& image, const AxisSample& down, int x_begin,
                            int x_end, std::uint32_t* row) const {
  const std::uint8_t* upper =
      &image.grey[static_cast<std::size_t>(down.first) * ScreenImage::kWidth];
  const std::uint8_t* lower =
      &image.grey[static_cast<std::size_t>(down.second) * ScreenImage::kWidth];
  constexpr unsigned kWhole = AxisSample::kWholeWeight;
  if (down.second_weight == 0) {  // most rows: one screen row, blended across only
    for (int x = x_begin; x < x_end; ++x) {
      const AxisSample& across = across_[static_cast<std::size_t>(x)];
      const unsigned mixed = Blend(upper[across.first], upper[across.second], across.second_weight);
      // Adding half the divisor rounds to the nearest level instead of down.
      row[x] = Argb((mixed + kWhole / 2) / kWhole);
    }
    return;
  }
  for (int x = x_begin; x < x_end; ++x) {
    const AxisSample& across = across_[static_cast<std::size_t>(x)];
    // Blending across and then down multiplies the weights, so the divisor is kWhole squared.
    // kWholeWeight must stay small enough for 255 times that square, plus the rounding half, to
    // fit in an unsigned.
    const unsigned mixed = Blend(
        Blend(upper[across.first], upper[across.second], across.second_weight),
        Blend(lower[across.first], lower[across.second], across.second_weight), down.second_weight);
    row[x] = Argb((mixed + kWhole * kWhole / 2) / (kWhole * kWhole));
  }
}

std::optional<PixelPosition> ScaledPicture::ScreenPixelAt(PixelPosition window_pixel) const {
  const int x = window_pixel.x - placement_.x;
  const int y = window_pixel.y - placement_.y;
  if (x < 0 || y < 0 || x >= placement_.width || y >= placement_.height) {
    return std::nullopt;
  }
  // The division rounds down, so the result stays on the screen: in a picture 1280 wide, x 1279
  // gives screen column 639.
  return PixelPosition{x * ScreenImage::kWidth / placement_.width,
                       y * ScreenImage::kHeight / placement_.height};
}

}  // namespace twig
