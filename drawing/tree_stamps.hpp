#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "console/integer.hpp"
#include "console/pixel_box.hpp"
#include "console/pixel_stamp.hpp"
#include "drawing/branch_end.hpp"

namespace twig {

// What a tree's picture depends on, apart from where it stands.
struct TreeShape {
  Integer length;
  Integer first_angle;
  Integer second_angle_gene;
  Integer iterations;

  friend bool operator==(const TreeShape&, const TreeShape&) = default;
};

// Where a tree's branches and their mirror images end, from its stem's top.
using TreeExtent = PixelBox;

// The pictures of tree shapes a brood has drawn more than once. Where both of a tree's reaches are
// whole, every point of the tree is its stem's top moved by whole steps, so a tree of the same
// shape elsewhere is the same picture moved, as long as both lie wholly on the screen: then no
// coordinate can overflow and nothing is clipped. The first tree of a shape leaves its extent, the
// second is recorded where that extent lies on the screen, and every further one is set from the
// record a byte at a time.
class TreeStamps {
 public:
  struct Stamp {
    Point origin;  // the stem's top of the recorded tree
    PixelStamp pixels;
  };

  // What a tree of this shape about to be drawn from this stem's top is to leave: the first its
  // extent, the second, where that extent lies on the screen, its picture.
  enum class Task : std::uint8_t { None, FindExtent, Record };
  Task CountDrawn(const TreeShape& shape, Point stem_top);
  // The extent of a tree of whole reaches; the first one drawn speaks for its shape.
  void NoteExtent(const TreeShape& shape, const TreeExtent& extent);
  // The extent noted for a shape a tree is to record.
  TreeExtent ExtentOf(const TreeShape& shape) { return *Entry(shape).extent; }
  const Stamp* Find(const TreeShape& shape) const;
  void Keep(const TreeShape& shape, Stamp stamp);

 private:
  struct Known {
    TreeShape shape;
    int drawn = 0;
    std::optional<TreeExtent> extent;
    std::optional<Stamp> stamp;
  };

  Known& Entry(const TreeShape& shape);
  // Where the shape stands among the known ones; past the end when it is not known.
  std::size_t IndexOf(const TreeShape& shape) const;

  std::vector<Known> known_;
};

}  // namespace twig
