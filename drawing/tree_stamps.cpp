/*
 * Keeps one entry for each tree shape, holding how often it was drawn, its extent and its picture.
 * CountDrawn comes before a tree is drawn and says what that tree should leave behind; NoteExtent
 * and Keep store it, and Find hands the picture back.
 */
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
  // The count equals 2 only once, so a shape whose second tree has no extent or leaves the screen
  // is not given the Record task later.
  if (known.drawn != kRecordedTree || !known.extent) {
    return Task::None;
  }
  const bool on_screen =
      known.extent->MovedBy(stem_top.x.Value(), stem_top.y.Value()).LiesOnScreen();
  return on_screen ? Task::Record : Task::None;
}

void TreeStamps::NoteExtent(const TreeShape& shape, const TreeExtent& extent) {
  Known& known = Entry(shape);
  if (!known.extent) {
    known.extent = extent;
  }
}

// The pointer leads into known_, so it holds only until Entry adds another shape.
const TreeStamps::Stamp* TreeStamps::Find(const TreeShape& shape) const {
  const std::size_t at = IndexOf(shape);
  return at < known_.size() && known_[at].stamp ? &*known_[at].stamp : nullptr;
}

void TreeStamps::Keep(const TreeShape& shape, Stamp stamp) {
  Entry(shape).stamp = std::move(stamp);
}

TreeStamps::Known& TreeStamps::Entry(const TreeShape& shape) {
  const std::size_t at = IndexOf(shape);
  return at < known_.size() ? known_[at]
                            : known_.emplace_back(Known{shape, 0, std::nullopt, std::nullopt});
}

std::size_t TreeStamps::IndexOf(const TreeShape& shape) const {
  const auto known = std::find_if(known_.begin(), known_.end(),
                                  [&shape](const Known& entry) { return entry.shape == shape; });
  return static_cast<std::size_t>(known - known_.begin());
}

}  // namespace twig
