/*
 * Shows a window-sized part of the fossil record and lets the user move over it. All movement, by
 * key or by wheel, ends in MoveBy, which keeps corner_ within the record. Picture and GenerationAt
 * both add corner_ and allow for the caption's rows, so a click finds the frame that is drawn
 * under it; a change to one mapping needs the same change in the other.
 */
#include "platform/sdl/history_overlay.hpp"

#include <algorithm>
#include <utility>

#include "platform/sdl/text_box.hpp"

namespace twig {

namespace {

constexpr std::uint8_t kInk = 0xFF;  // the graphics screen's
constexpr std::string_view kCaption =
    "Fossil record: arrows, wheel, PgUp/PgDn scroll; a framed parent goes back there";

bool Holds(const PixelArea& area, int x, int y) {
  // The right and bottom edges lie outside: an area at x 10 with width 5 holds 10 to 14.
  return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

}  // namespace

std::optional<HistoryScroll> HistoryScrollOf(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_UP:
      return HistoryScroll::Up;
    case SDL_SCANCODE_DOWN:
      return HistoryScroll::Down;
    case SDL_SCANCODE_LEFT:
      return HistoryScroll::Left;
    case SDL_SCANCODE_RIGHT:
      return HistoryScroll::Right;
    case SDL_SCANCODE_PAGEUP:
      return HistoryScroll::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return HistoryScroll::PageDown;
    case SDL_SCANCODE_HOME:
      return HistoryScroll::Top;
    case SDL_SCANCODE_END:
      return HistoryScroll::Bottom;
    default:
      return std::nullopt;
  }
}

HistoryOverlay::HistoryOverlay(HistoryView view) : view_(std::move(view)) {
  // The corner starts at the top left, and MoveBy stops this jump at the last full view.
  Scroll(HistoryScroll::Bottom);
}

void HistoryOverlay::Scroll(HistoryScroll scroll) {
  const int height = view_.picture.Height();
  switch (scroll) {
    case HistoryScroll::Up:
      MoveBy(0, -kLineStep);
      break;
    case HistoryScroll::Down:
      MoveBy(0, kLineStep);
      break;
    case HistoryScroll::Left:
      MoveBy(-kColumnStep, 0);
      break;
    case HistoryScroll::Right:
      MoveBy(kColumnStep, 0);
      break;
    case HistoryScroll::PageUp:
      MoveBy(0, -kPageStep);
      break;
    case HistoryScroll::PageDown:
      MoveBy(0, kPageStep);
      break;
    case HistoryScroll::Top:
      // The record's whole height is at least as far as any move can need, and MoveBy cuts off the
      // excess.
      MoveBy(0, -height);
      break;
    case HistoryScroll::Bottom:
      MoveBy(0, height);
      break;
  }
}

// SDL counts a turn away from the user as positive, but rows are counted downwards, hence the
// minus sign: one notch away moves the view up by 24 rows.
void HistoryOverlay::Wheel(int right, int away) { MoveBy(right * kColumnStep, -away * kLineStep); }

// The view never leaves the record, and a record smaller than the view stands at its top left.
void HistoryOverlay::MoveBy(int across, int down) {
  // Without the lower bound of 0, a record smaller than the view would give std::clamp an upper
  // limit below its lower one. With a view of 192 rows, a record of 500 rows lets the corner go
  // down to row 308.
  const int widest = std::max(0, view_.picture.Width() - ScreenImage::kWidth);
  const int lowest = std::max(0, view_.picture.Height() - kViewHeight);
  corner_ = {std::clamp(corner_.x + across, 0, widest), std::clamp(corner_.y + down, 0, lowest)};
}

std::optional<int> HistoryOverlay::GenerationAt(int x, int y) const {
  if (y < kCaptionHeight) {
    return std::nullopt;
  }
  const int record_x = corner_.x + x;
  // The first row below the caption shows the record's row corner_.y: with the corner at row 308,
  // screen row 20 is record row 320.
  const int record_y = corner_.y + y - kCaptionHeight;
  for (const FramedParent& parent : view_.parents) {
    if (Holds(parent.frame, record_x, record_y)) {
      return parent.generation;
    }
  }
  return std::nullopt;
}

ScreenImage HistoryOverlay::Picture() const {
  ScreenImage image;
  image.grey.assign(static_cast<std::size_t>(ScreenImage::kWidth) * ScreenImage::kHeight, 0);
  const Bitmap& record = view_.picture;
  // The clamped corner keeps both counts from being negative. Where the record is smaller than the
  // view, the rest of the image stays black.
  const int rows = std::min(kViewHeight, record.Height() - corner_.y);
  const int columns = std::min(ScreenImage::kWidth, record.Width() - corner_.x);
  for (int y = 0; y < rows; ++y) {
    std::uint8_t* line = &image.grey[static_cast<std::size_t>(y + kCaptionHeight) *
                                     static_cast<std::size_t>(ScreenImage::kWidth)];
    for (int x = 0; x < columns; ++x) {
      if (record.Pixel(corner_.x + x, corner_.y + y)) {
        line[x] = kInk;
      }
    }
  }
  DrawLabel(image, kCaption, 0, 0);
  return image;
}

}  // namespace twig
