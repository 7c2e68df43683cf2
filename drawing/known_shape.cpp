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

int TopOf(const RelativeLine& line) { return std::min(line.y1, line.y2); }

// Lines all set their pixels, so their order changes nothing drawn; by their tops, the lines that
// lie wholly above or below a band of rows come before or after those that reach it.
std::vector<RelativeLine> ByTop(std::vector<RelativeLine> lines) {
  std::stable_sort(
      lines.begin(), lines.end(),
      [](const RelativeLine& one, const RelativeLine& other) { return TopOf(one) < TopOf(other); });
  return lines;
}

}  // namespace

KnownShape::KnownShape(const TreeShape& shape, std::vector<RelativeLine> lines, int reach_across,
                       int reach_down)
    : shape_(shape),
      lines_(ByTop(std::move(lines))),
      reach_across_(reach_across),
      reach_down_(reach_down),
      patterns_(lines_) {
  boxes_.reserve(lines_.size());
  for (const RelativeLine& line : lines_) {
    const Box box{std::min(line.x1, line.x2), std::min(line.y1, line.y2),
                  std::max(line.x1, line.x2), std::max(line.y1, line.y2)};
    boxes_.push_back(box);
    extent_ = {std::min(extent_.left, box.left), std::min(extent_.top, box.top),
               std::max(extent_.right, box.right), std::max(extent_.bottom, box.bottom)};
  }
}

bool KnownShape::FitsAt(Point stem_top) const {
  const int x = stem_top.x.Value();
  const int y = stem_top.y.Value();
  // The mirror image is worked out from twice the stem's x.
  return 2 * x >= Integer::kMin && 2 * x <= Integer::kMax && x + extent_.left >= Integer::kMin &&
         x + extent_.right <= Integer::kMax && y + extent_.top >= Integer::kMin &&
         y + extent_.bottom <= Integer::kMax;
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
  // The parts of the screen as boxes from the stem's top, which the lines' boxes are.
  const Box inner_box =
      pictured ? Box{inner.first_byte * kPixelsPerByte - x, inner.first_row - y,
                     (inner.last_byte + 1) * kPixelsPerByte - 1 - x, inner.last_row - y}
               : Box{0, 0, -1, -1};
  if (pictured) {
    LayPicture(screen, x, y, inner);
    if (Within(extent_, inner_box)) {
      return;
    }
  }
  // A line whose box lies wholly past one edge has both ends past it, so nothing of it is drawn;
  // one wholly on the screen needs no clipping. A line is at most reach_down_ rows high, so the
  // lines whose tops lie above the screen's top by more than that, or below its bottom, are all
  // past an edge; and where the inner part spans the tree's width, those whose tops leave that
  // many rows above its bottom lie within it.
  const Box screen_box{-x, -y, Screen::kWidth - 1 - x, Screen::kHeight - 1 - y};
  const std::size_t first = FirstWithTopFrom(screen_box.top - reach_down_);
  const std::size_t end = FirstWithTopFrom(screen_box.bottom + 1);
  std::size_t inner_first = end;
  std::size_t inner_end = end;
  if (inner_box.left <= extent_.left && extent_.right <= inner_box.right) {
    inner_first = std::clamp(FirstWithTopFrom(inner_box.top), first, end);
    inner_end = std::clamp(FirstWithTopFrom(inner_box.bottom - reach_down_ + 1), inner_first, end);
  }
  DrawEach(screen, x, y, {first, inner_first}, inner_box, screen_box);
  DrawEach(screen, x, y, {inner_end, end}, inner_box, screen_box);
}

std::size_t KnownShape::FirstWithTopFrom(int top) const {
  return static_cast<std::size_t>(
      std::partition_point(boxes_.begin(), boxes_.end(),
                           [top](const Box& box) { return box.top < top; }) -
      boxes_.begin());
}

void KnownShape::DrawEach(Screen& screen, int x, int y, Lines lines, const Box& inner_box,
                          const Box& screen_box) {
  for (std::size_t index = lines.first; index < lines.end; ++index) {
    const Box& box = boxes_[index];
    if (Within(box, inner_box)) {
      continue;
    }
    if (Within(box, screen_box) && patterns_.Patterned(index)) {
      patterns_.Draw(screen, index, x, y);
    } else if (Meets(box, screen_box)) {
      const RelativeLine& line = lines_[index];
      DrawLine(screen, x + line.x1, y + line.y1, x + line.x2, y + line.y2);
    }
  }
}

std::size_t KnownShape::Bytes() const {
  return sizeof(KnownShape) + lines_.size() * (sizeof(RelativeLine) + sizeof(Box)) +
         patterns_.Bytes() + picture_.size();
}

// Only an edge that the tree crosses has lines clipped at it.
KnownShape::Inner KnownShape::InnerPart(int x, int y) const {
  const int left = x + extent_.left < 0 ? reach_across_ : 0;
  const int right = x + extent_.right >= Screen::kWidth ? reach_across_ : 0;
  const int top = y + extent_.top < 0 ? reach_down_ : 0;
  const int bottom = y + extent_.bottom >= Screen::kHeight ? reach_down_ : 0;
  return {(left + kPixelsPerByte - 1) / kPixelsPerByte,
          (Screen::kWidth - right) / kPixelsPerByte - 1, top, Screen::kHeight - 1 - bottom};
}

bool KnownShape::Within(const Box& box, const Box& part) {
  return box.left >= part.left && box.right <= part.right && box.top >= part.top &&
         box.bottom <= part.bottom;
}

bool KnownShape::Meets(const Box& box, const Box& part) {
  return box.right >= part.left && box.left <= part.right && box.bottom >= part.top &&
         box.top <= part.bottom;
}

std::size_t KnownShape::PictureBytes() const {
  const int bytes_per_row = (extent_.right - (extent_.left - kPixelsPerByte)) / kPixelsPerByte + 1;
  return static_cast<std::size_t>(bytes_per_row) *
         static_cast<std::size_t>(extent_.bottom - extent_.top + 1);
}

void KnownShape::MakePicture(int alignment) {
  alignment_ = alignment;
  // Column 0 falls on a byte's first pixel of the screen.
  picture_left_ = extent_.left - ((alignment + extent_.left) & (kPixelsPerByte - 1));
  picture_bytes_per_row_ = (extent_.right - picture_left_) / kPixelsPerByte + 1;
  picture_.assign(static_cast<std::size_t>(picture_bytes_per_row_) *
                      static_cast<std::size_t>(extent_.bottom - extent_.top + 1),
                  0);
  const PixelRows rows{picture_.data(), picture_bytes_per_row_};
  for (const RelativeLine& line : lines_) {
    DrawWithinRows(rows, line.x1 - picture_left_, line.y1 - extent_.top, line.x2 - picture_left_,
                   line.y2 - extent_.top);
  }
}

void KnownShape::LayPicture(Screen& screen, int x, int y, const Inner& inner) const {
  const int column_byte = (x + picture_left_) / kPixelsPerByte;  // exact: aligned
  const int first_byte = std::max(inner.first_byte, column_byte);
  const int last_byte = std::min(inner.last_byte, column_byte + picture_bytes_per_row_ - 1);
  const int first_row = std::max(inner.first_row, y + extent_.top);
  const int last_row = std::min(inner.last_row, y + extent_.bottom);
  for (int row = first_row; row <= last_row; ++row) {
    const std::uint8_t* from =
        picture_.data() +
        static_cast<std::ptrdiff_t>(row - y - extent_.top) * picture_bytes_per_row_;
    std::uint8_t* to = screen.PixelRow(row);
    for (int byte = first_byte; byte <= last_byte; ++byte) {
      to[byte] |= from[byte - column_byte];
    }
  }
}

}  // namespace twig
