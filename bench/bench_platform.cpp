/*
 * Replays a fixed list of keys in a loop; an empty list ends the session at the first wait.
 */
#include "bench/bench_platform.hpp"

#include <utility>

namespace twig::bench {

BenchPlatform::BenchPlatform(std::vector<Key> keys, bool counting_checks) : keys_(std::move(keys)) {
  RequestAttention(counting_checks);
}

Key BenchPlatform::WaitForKey(const Screen& /*screen*/) {
  if (keys_.empty()) {
    throw SessionEnd(SessionEnd::Reason::KeysExhausted);
  }
  const Key key = keys_[next_key_];
  // With 3 keys the index runs 0, 1, 2, 0.
  next_key_ = (next_key_ + 1) % keys_.size();
  return key;
}

}  // namespace twig::bench
