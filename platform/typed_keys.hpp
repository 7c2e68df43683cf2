#pragma once

#include <algorithm>
#include <deque>
#include <optional>

#include "console/platform.hpp"

namespace twig {

// The keys typed and not yet taken, in the one order the window and the page both give them: a
// key that acts between statements goes ahead of every other key typed before it, and each kind
// keeps its own order. Defined here in full, as the window's module compiles it into itself.
class TypedKeys {
 public:
  void Push(const Key& key) { (ActsBetweenStatements(key) ? acting_ : waiting_).push_back(key); }
  template <typename Keys>
  void PushAll(const Keys& keys) {
    for (const Key& key : keys) {
      Push(key);
    }
  }

  // The next key for a prompt.
  std::optional<Key> TakeNext() { return TakeFrom(acting_.empty() ? waiting_ : acting_); }
  // The next key that acts between statements, leaving the others waiting.
  std::optional<Key> TakeActing() { return TakeFrom(acting_); }

  bool Empty() const { return acting_.empty() && waiting_.empty(); }
  bool HoldsActing() const { return !acting_.empty(); }
  bool HoldsActing(KeyCode code) const {
    return std::any_of(acting_.begin(), acting_.end(),
                       [code](const Key& key) { return key.code == code; });
  }
  bool HoldsWaiting() const { return !waiting_.empty(); }
  void Clear() {
    acting_.clear();
    waiting_.clear();
  }

 private:
  static std::optional<Key> TakeFrom(std::deque<Key>& keys) {
    if (keys.empty()) {
      return std::nullopt;
    }
    const Key key = keys.front();
    keys.pop_front();
    return key;
  }

  std::deque<Key> acting_;
  std::deque<Key> waiting_;
};

}  // namespace twig
