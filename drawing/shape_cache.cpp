#include "drawing/shape_cache.hpp"

#include <algorithm>
#include <utility>

namespace twig {

namespace {

// Enough for the shapes of several broods of mutants; a picture is at most 32 KB.
constexpr std::size_t kMostShapes = 24;
constexpr std::size_t kMostBytes = std::size_t{768} * 1024;

}  // namespace

KnownShape* ShapeCache::Find(const TreeShape& shape) {
  for (Entry& entry : entries_) {
    if (entry.known.Shape() == shape) {
      entry.used = ++uses_;
      return &entry.known;
    }
  }
  return nullptr;
}

void ShapeCache::Keep(KnownShape known) {
  MakeRoomFor(known.Bytes());
  entries_.push_back({std::move(known), ++uses_});
}

// A picture is made after its shape was kept, so the bytes are counted again whenever a shape
// comes in.
void ShapeCache::MakeRoomFor(std::size_t bytes) {
  while (!entries_.empty() && (entries_.size() >= kMostShapes || Bytes() + bytes > kMostBytes)) {
    entries_.erase(std::min_element(
        entries_.begin(), entries_.end(),
        [](const Entry& one, const Entry& other) { return one.used < other.used; }));
  }
}

std::size_t ShapeCache::Bytes() const {
  std::size_t bytes = 0;
  for (const Entry& entry : entries_) {
    bytes += entry.known.Bytes();
  }
  return bytes;
}

}  // namespace twig
