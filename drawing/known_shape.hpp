#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/integer.hpp"
#include "console/screen.hpp"
#include "drawing/branch_end.hpp"
#include "drawing/line_patterns.hpp"
#include "drawing/relative_line.hpp"

namespace twig {

// What a tree's picture depends on, apart from where it stands.
struct TreeShape {
  Integer length;
  Integer first_angle;
  Integer second_angle_gene;
  Integer iterations;

  friend bool operator==(const TreeShape&, const TreeShape&) = default;
};

// A tree drawn once already, kept for the trees of its shape still to come. Where both of a
// tree's reaches are whole, every point of the tree is its stem's top moved by whole steps, so a
// tree of the same shape elsewhere is the same lines moved, as long as no coordinate leaves the
// 16-bit range: then no arithmetic of its growth can fail either, and what it draws is the lines
// alone.
class KnownShape {
 public:
  // The distinct lines of a tree of the shape, from its stem's top, and the longest reach of its
  // branches across and down.
  KnownShape(const TreeShape& shape, std::vector<RelativeLine> lines, int reach_across,
             int reach_down);

  const TreeShape& Shape() const { return shape_; }
  // Whether every coordinate of a tree of the shape from this stem's top is in range.
  bool FitsAt(Point stem_top) const;
  // The tree's pixels from this stem's top, where it fits. From the shape's third tree on, a
  // picture of the whole tree, made once, is laid onto the part of the screen that no line running
  // off the screen can reach, and only the lines that reach outside that part are drawn one by one:
  // by their patterns where they lie wholly on the screen, otherwise through its clipping.
  void DrawAt(Screen& screen, Point stem_top);
  // What it holds, picture included once made.
  std::size_t Bytes() const;

 private:
  // Where, on the screen, no line of the tree from this stem's top that runs off the screen can
  // set a pixel: a branch runs at most its reach across from the edge it crosses, and at most its
  // reach down.
  struct Inner {
    int first_byte;
    int last_byte;
    int first_row;
    int last_row;
  };
  Inner InnerPart(int x, int y) const;
  // The least box that holds a line, or the lines, from the stem's top.
  struct Box {
    int left;
    int top;
    int right;
    int bottom;
  };
  // Lines first..end - 1, by their index.
  struct Lines {
    std::size_t first;
    std::size_t end;
  };
  static bool Within(const Box& box, const Box& part);
  static bool Meets(const Box& box, const Box& part);
  // The first line whose top is at this row or below it.
  std::size_t FirstWithTopFrom(int top) const;
  void DrawEach(Screen& screen, int x, int y, Lines lines, const Box& inner_box,
                const Box& screen_box);
  void MakePicture(int alignment);
  void LayPicture(Screen& screen, int x, int y, const Inner& inner) const;
  std::size_t PictureBytes() const;

  TreeShape shape_;
  std::vector<RelativeLine> lines_;  // by their tops
  int reach_across_;
  int reach_down_;
  LinePatterns patterns_;
  std::vector<Box> boxes_;  // each line's
  Box extent_{0, 0, 0, 0};  // the lines', and the stem's top
  int trees_ = 1;           // drawn so far, the one that left the lines included
  // The picture's rows of packed pixels, column 0 a byte's first pixel for stems' tops whose x
  // leaves this remainder by 8.
  std::vector<std::uint8_t> picture_;
  int alignment_ = -1;
  int picture_left_ = 0;  // column 0, from the stem's top
  int picture_bytes_per_row_ = 0;
};

}  // namespace twig
