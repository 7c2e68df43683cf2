#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "drawing/known_shape.hpp"

namespace twig {

// The shapes drawn lately, across broods: a session redraws its brood at every view, and a brood of
// mutants shares most of its shapes with its parent and with the brood before. It holds a few
// shapes and a bounded number of bytes, giving up the one used longest ago to make room.
class ShapeCache {
 public:
  // The shape if it is known; it becomes the one used last.
  KnownShape* Find(const TreeShape& shape);
  void Keep(KnownShape known);

 private:
  struct Entry {
    KnownShape known;
    std::uint64_t used;
  };

  void MakeRoomFor(std::size_t bytes);
  std::size_t Bytes() const;

  std::vector<Entry> entries_;
  std::uint64_t uses_ = 0;
};

}  // namespace twig
