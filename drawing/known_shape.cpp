#include "drawing/known_shape.hpp"

#include <algorithm>
#include <utility>

#include "console/draw_line.hpp"

namespace twig {

namespace {

constexpr int kPixelsPerByte = 8;
// The first tree of a shape may be the only one and the second may be the last; a third says that
// the shape is worth a picture.
constexpr int kPicturedTree = 3;
// A tree that spreads far past the screen is left to its lines.
constexpr std::size_t kMostPictureBytes = std::size_t{32} * 1024;

}  // namespace

KnownShape::KnownShape(const TreeShape& shape, std::vector<RelativeLine> lines, int reach_across,
                       int reach_down)
    : shape_(shape),
      lines_(std::move(lines)),
      reach_across_(reach_across),
      reach_down_(reach_down) {
  for (const RelativeLine& line : lines_) {
    left_ = std::min({left_, line.x1, line.x2});
    right_ = std::max({right_, line.x1, line.x2});
    top_ = std::min({top_, line.y1, line.y2});
    bottom_ = std::max({bottom_, line.y1, line.y2});
  }
}

bool KnownShape::FitsAt(Point stem_top) const {
  const int x = stem_top.x.Value();
  const int y = stem_top.y.Value();
  // The mirror image is worked out from twice the stem's x.
  return 2 * x >= Integer::kMin && 2 * x <= Integer::kMax && x + left_ >= Integer::kMin &&
         x + right_ <= Integer::kMax && y + top_ >= Integer::kMin && y + bottom_ <= Integer::kMax;
}

void KnownShape::DrawAt(Screen& screen, Point stem_top) {
  const int x = stem_top.x.Value();
  const int y = stem_top.y.Value();
  const int alignment = x & (kPixelsPerByte - 1);
  ++trees_;
  if (trees_ >= kPicturedTree && alignment_ < 0 && PictureBytes() <= kMostPictureBytes) {
    MakePicture(alignment);
  }
  const Inner inner = InnerPart(x, y);
  const bool pictured = alignment == alignment_ && inner.first_byte <= inner.last_byte &&
                        inner.first_row <= inner.last_row;
  if (pictured) {
    LayPicture(screen, x, y, inner);
    if (LiesWithin({left_, top_, right_, bottom_}, x, y, inner)) {
      return;
    }
  }
  // A line whose box lies wholly past one edge has both ends past it, so nothing of it is drawn.
  const Inner screen_part{0, Screen::kBytesPerRow - 1, 0, Screen::kHeight - 1};
  for (const RelativeLine& line : lines_) {
    if (pictured && LiesWithin(line, x, y, inner)) {
      continue;
    }
    if (Meets(line, x, y, screen_part)) {
      DrawLine(screen, x + line.x1, y + line.y1, x + line.x2, y + line.y2);
    }
  }
}

std::size_t KnownShape::Bytes() const {
  return sizeof(KnownShape) + lines_.size() * sizeof(RelativeLine) + picture_.size();
}

// Only an edge that the tree crosses has lines clipped at it.
KnownShape::Inner KnownShape::InnerPart(int x, int y) const {
  const int left = x + left_ < 0 ? reach_across_ : 0;
  const int right = x + right_ >= Screen::kWidth ? reach_across_ : 0;
  const int top = y + top_ < 0 ? reach_down_ : 0;
  const int bottom = y + bottom_ >= Screen::kHeight ? reach_down_ : 0;
  return {(left + kPixelsPerByte - 1) / kPixelsPerByte,
          (Screen::kWidth - right) / kPixelsPerByte - 1, top, Screen::kHeight - 1 - bottom};
}

bool KnownShape::LiesWithin(const RelativeLine& line, int x, int y, const Inner& inner) {
  return std::min(line.x1, line.x2) + x >= inner.first_byte * kPixelsPerByte &&
         std::max(line.x1, line.x2) + x < (inner.last_byte + 1) * kPixelsPerByte &&
         std::min(line.y1, line.y2) + y >= inner.first_row &&
         std::max(line.y1, line.y2) + y <= inner.last_row;
}

bool KnownShape::Meets(const RelativeLine& line, int x, int y, const Inner& part) {
  return std::max(line.x1, line.x2) + x >= part.first_byte * kPixelsPerByte &&
         std::min(line.x1, line.x2) + x < (part.last_byte + 1) * kPixelsPerByte &&
         std::max(line.y1, line.y2) + y >= part.first_row &&
         std::min(line.y1, line.y2) + y <= part.last_row;
}

std::size_t KnownShape::PictureBytes() const {
  const int bytes_per_row = (right_ - (left_ - kPixelsPerByte)) / kPixelsPerByte + 1;
  return static_cast<std::size_t>(bytes_per_row) * static_cast<std::size_t>(bottom_ - top_ + 1);
}

void KnownShape::MakePicture(int alignment) {
  alignment_ = alignment;
  // Column 0 falls on a byte's first pixel of the screen.
  picture_left_ = left_ - ((alignment + left_) & (kPixelsPerByte - 1));
  picture_bytes_per_row_ = (right_ - picture_left_) / kPixelsPerByte + 1;
  picture_.assign(static_cast<std::size_t>(picture_bytes_per_row_) *
                      static_cast<std::size_t>(bottom_ - top_ + 1),
                  0);
  const PixelRows rows{picture_.data(), picture_bytes_per_row_};
  for (const RelativeLine& line : lines_) {
    DrawWithinRows(rows, line.x1 - picture_left_, line.y1 - top_, line.x2 - picture_left_,
                   line.y2 - top_);
  }
}

void KnownShape::LayPicture(Screen& screen, int x, int y, const Inner& inner) const {
  const int column_byte = (x + picture_left_) / kPixelsPerByte;  // exact: aligned
  const int first_byte = std::max(inner.first_byte, column_byte);
  const int last_byte = std::min(inner.last_byte, column_byte + picture_bytes_per_row_ - 1);
  const int first_row = std::max(inner.first_row, y + top_);
  const int last_row = std::min(inner.last_row, y + bottom_);
  for (int row = first_row; row <= last_row; ++row) {
    const std::uint8_t* from =
        picture_.data() + static_cast<std::ptrdiff_t>(row - y - top_) * picture_bytes_per_row_;
    std::uint8_t* to = screen.PixelRow(row);
    for (int byte = first_byte; byte <= last_byte; ++byte) {
      to[byte] |= from[byte - column_byte];
    }
  }
}

}  // namespace twig
