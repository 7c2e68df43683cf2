#pragma once

#include <cstddef>
#include <vector>

#include "platform/null_platform.hpp"

namespace twig::bench {

// A platform for timing: the same answers typed over and over and the clock stopped at noon. It
// can also ask for attention at every break check, only to count the checks.
class BenchPlatform final : public NullPlatform {
 public:
  explicit BenchPlatform(std::vector<Key> keys = {}, bool counting_checks = false);

  Key WaitForKey(const Screen& screen) override;
  TimeOfDay ReadClock() override { return {12, 0, 0, 0}; }
  std::optional<Key> Attend(const Screen& /*screen*/) override {
    ++attended_;
    return std::nullopt;
  }

  int Attended() const { return attended_; }

 private:
  std::vector<Key> keys_;
  std::size_t next_key_ = 0;
  int attended_ = 0;
};

}  // namespace twig::bench
