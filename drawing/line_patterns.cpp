/*
 * Draws a tree's lines as lists of byte writes that are worked out once and then reused. The
 * constructor sorts each line into a direction. Draw looks up the span for that direction and the
 * left end's place in its byte, has PatternOf make it if it is new, and ORs its bytes onto the
 * screen. Entry n of spans_ belongs to entry n of directions_, and all spans index the one shared
 * writes_.
 */
#include "drawing/line_patterns.hpp"

#include <algorithm>
#include <cstdlib>

#include "console/draw_line.hpp"

namespace twig {

namespace {

struct Ends {
  int left_x;
  int left_y;
  int across;
  int down;
};

// DrawLine walks from the end with the smaller x; a vertical line's pixels are its column whichever
// end it starts from.
Ends EndsOf(const RelativeLine& line) {
  // Across is never negative after this: (5,2)-(1,4) and (1,4)-(5,2) both give left end (1,4),
  // across 4, down -2, and so share a direction.
  if (line.x1 < line.x2 || (line.x1 == line.x2 && line.y1 <= line.y2)) {
    return {line.x1, line.y1, line.x2 - line.x1, line.y2 - line.y1};
  }
  return {line.x2, line.y2, line.x1 - line.x2, line.y1 - line.y2};
}

}  // namespace

LinePatterns::LinePatterns(const std::vector<RelativeLine>& lines) {
  lines_.reserve(lines.size());
  for (const RelativeLine& line : lines) {
    const Ends ends = EndsOf(line);
    const Direction direction{ends.across, ends.down};
    auto found = std::find(directions_.begin(), directions_.end(), direction);
    // Once the table is full, a line of a new direction is marked kUnpatterned, and its caller has
    // to draw it another way.
    if (found == directions_.end() && directions_.size() < kMostDirections) {
      directions_.push_back(direction);
      found = directions_.end() - 1;
    }
    lines_.push_back({ends.left_x, ends.left_y,
                      found == directions_.end()
                          ? kUnpatterned
                          : static_cast<std::uint8_t>(found - directions_.begin())});
  }
  spans_.resize(directions_.size());
}

// Needs a line for which Patterned is true, since its direction indexes spans_ unchecked.
void LinePatterns::Draw(Screen& screen, std::size_t index, int x, int y) {
  const PatternedLine& line = lines_[index];
  const int left_x = x + line.left_x;
  const int left_y = y + line.left_y;
  Span& span = spans_[line.direction][static_cast<std::size_t>(left_x % kPlacesInAByte)];
  if (!span.made) {
    // PatternOf may reallocate writes_, so the pointers into it are taken only after this.
    span = PatternOf(directions_[line.direction], left_x % kPlacesInAByte);
  }
  // A left end at x = 13 lies in byte 1 of its row, at place 5.
  std::uint8_t* const from =
      screen.PixelRow(0) + left_y * Screen::kBytesPerRow + left_x / kPlacesInAByte;
  // Read once: a write through the screen's bytes could, for all the compiler knows, change them.
  const ByteWrite* const end = writes_.data() + span.end;
  for (const ByteWrite* write = writes_.data() + span.first; write != end; ++write) {
    from[write->offset] |= write->bits;
  }
}

// The line drawn once onto rows of its own, its left end at that place in the first byte.
LinePatterns::Span LinePatterns::PatternOf(const Direction& step, int place) {
  // From place 6 with across 4, the pixels run from 6 to 10 and need two bytes.
  const int bytes_per_row = (place + step.across) / kPlacesInAByte + 1;
  const int rows = std::abs(step.down) + 1;
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(bytes_per_row * rows), 0);
  // A rising line starts on the bottom row: down -3 gives four rows with the left end on row 3, so
  // the offsets of the rows above it are negative.
  const int left_row = step.down < 0 ? -step.down : 0;
  DrawWithinRows({bits.data(), bytes_per_row}, place, left_row, place + step.across,
                 left_row + step.down);
  Span span;
  span.first = static_cast<std::uint32_t>(writes_.size());
  for (int row = 0; row < rows; ++row) {
    for (int byte = 0; byte < bytes_per_row; ++byte) {
      if (const std::uint8_t set = bits[static_cast<std::size_t>(row * bytes_per_row + byte)];
          set != 0) {
        writes_.push_back(
            {static_cast<std::int16_t>((row - left_row) * Screen::kBytesPerRow + byte), set});
      }
    }
  }
  span.end = static_cast<std::uint32_t>(writes_.size());
  span.made = true;
  return span;
}

std::size_t LinePatterns::Bytes() const {
  return lines_.size() * sizeof(PatternedLine) + directions_.size() * sizeof(Direction) +
         spans_.size() * sizeof(spans_[0]) + writes_.size() * sizeof(ByteWrite);
}

}  // namespace twig
