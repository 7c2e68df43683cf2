#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/screen.hpp"
#include "drawing/relative_line.hpp"

namespace twig {

// The bytes each line of a tree sets on the screen, kept as a pattern per direction and per place
// of the line's left end within its byte. Every branch of a tree of whole reaches is one of two
// steps or their mirror images, so its lines take a handful of directions, and a line that lies
// wholly on the screen is set by its pattern, byte by byte, with no walk and no clipping:
// DrawLine's pixels depend on nothing but the end points' difference.
class LinePatterns {
 public:
  explicit LinePatterns(const std::vector<RelativeLine>& lines);

  // Whether the line, the index-th of those given, has a pattern to draw it by.
  bool Patterned(std::size_t index) const { return lines_[index].direction != kUnpatterned; }
  // Sets the pixels of a patterned line whose every pixel lies on the screen, the stem's top at
  // (x, y); a pattern is made the first time its direction and place in a byte are met.
  void Draw(Screen& screen, std::size_t index, int x, int y);
  std::size_t Bytes() const;

 private:
  static constexpr int kPlacesInAByte = 8;
  static constexpr std::size_t kMostDirections = 8;
  static constexpr std::uint8_t kUnpatterned = 0xFF;

  // From the left end, the upper one of a vertical line.
  struct Direction {
    int across;
    int down;
    friend bool operator==(const Direction&, const Direction&) = default;
  };
  // A pattern is drawn only for a line wholly on the screen, so its offsets fit in 16 bits.
  struct ByteWrite {
    std::int16_t offset;  // from the left end's byte, in the screen's bytes
    std::uint8_t bits;
  };
  struct Span {
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    bool made = false;
  };

  struct PatternedLine {
    int left_x;  // its left end, from the stem's top
    int left_y;
    std::uint8_t direction;
  };

  Span PatternOf(const Direction& step, int place);

  std::vector<PatternedLine> lines_;
  std::vector<Direction> directions_;
  std::vector<std::array<Span, kPlacesInAByte>> spans_;
  std::vector<ByteWrite> writes_;
};

}  // namespace twig
