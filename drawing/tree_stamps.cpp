#include "drawing/tree_stamps.hpp"

#include <algorithm>
#include <utility>

namespace twig {

namespace {

// The first tree of a shape may be the only one; the second says the shape repeats.
constexpr int kRecordedTree = 2;

}  // namespace

bool TreeStamps::CountDrawn(const TreeShape& shape) {
  return ++Entry(shape).drawn == kRecordedTree;
}

const TreeStamps::Stamp* TreeStamps::Find(const TreeShape& shape) const {
  const auto known = std::find_if(known_.begin(), known_.end(),
                                  [&shape](const Known& entry) { return entry.shape == shape; });
  return known != known_.end() && known->stamp ? &*known->stamp : nullptr;
}

void TreeStamps::Keep(const TreeShape& shape, Stamp stamp) {
  Entry(shape).stamp = std::move(stamp);
}

TreeStamps::Known& TreeStamps::Entry(const TreeShape& shape) {
  const auto known = std::find_if(known_.begin(), known_.end(),
                                  [&shape](const Known& entry) { return entry.shape == shape; });
  return known != known_.end() ? *known : known_.emplace_back(Known{shape, 0, std::nullopt});
}

}  // namespace twig
