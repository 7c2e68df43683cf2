#pragma once

#include <optional>
#include <vector>

#include "console/integer.hpp"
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

// The pictures of tree shapes a brood has drawn more than once. Where both of a tree's reaches are
// whole, every point of the tree is its stem's top moved by whole steps, so a tree of the same
// shape elsewhere is the same picture moved, as long as both lie wholly on the screen: then no
// coordinate can overflow and nothing is clipped. The second tree of a shape is recorded, and
// every further one is set from the record a byte at a time.
class TreeStamps {
 public:
  struct Stamp {
    Point origin;  // the stem's top of the recorded tree
    PixelStamp pixels;
  };

  // Counts a tree of this shape about to be drawn; true for the one to record.
  bool CountDrawn(const TreeShape& shape);
  const Stamp* Find(const TreeShape& shape) const;
  void Keep(const TreeShape& shape, Stamp stamp);

 private:
  struct Known {
    TreeShape shape;
    int drawn = 0;
    std::optional<Stamp> stamp;
  };

  Known& Entry(const TreeShape& shape);

  std::vector<Known> known_;
};

}  // namespace twig
