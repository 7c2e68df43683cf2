#include "drawing/tree_stamps.hpp"

#include <algorithm>
#include <utility>

namespace twig {

namespace {

// The first tree of a shape may be the only one; the second says that the shape repeats.
constexpr int kRecordedTree = 2;

}  // namespace

TreeStamps::Task TreeStamps::CountDrawn(const TreeShape& shape, Point stem_top) {
  Known& known = Entry(shape);
  ++known.drawn;
  if (known.drawn == 1) {
    return Task::FindExtent;
  }
  if (known.drawn != kRecordedTree || !known.extent) {
    return Task::None;
  }
  const int x = stem_top.x.Value();
  const int y = stem_top.y.Value();
  const bool on_screen = x + known.extent->left >= 0 && x + known.extent->right < Screen::kWidth &&
                         y + known.extent->top >= 0 && y + known.extent->bottom < Screen::kHeight;
  return on_screen ? Task::Record : Task::None;
}

void TreeStamps::NoteExtent(const TreeShape& shape, const TreeExtent& extent) {
  Known& known = Entry(shape);
  if (!known.extent) {
    known.extent = extent;
  }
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
  return known != known_.end() ? *known
                               : known_.emplace_back(Known{shape, 0, std::nullopt, std::nullopt});
}

}  // namespace twig
