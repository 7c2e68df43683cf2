#include "drawing/level_rows.hpp"

#include <array>

#include "console/real_arithmetic.hpp"

namespace twig {

namespace {

constexpr int kMostLevels = 10;

Integer WorkedOut(Integer level) { return RoundToInteger(Power(2, ToReal(level)) + 1); }

}  // namespace

Integer FirstRowOfLevel(Integer level) {
  // Each row is three software operations on an extended real where the hardware has none (in
  // the page's WebAssembly), which every level of every tree would pay again.
  static const std::array<Integer, kMostLevels + 1> kFirstRows = [] {
    std::array<Integer, kMostLevels + 1> rows{};
    for (int known = 1; known <= kMostLevels; ++known) {
      rows[static_cast<std::size_t>(known)] = WorkedOut(Integer(known));
    }
    return rows;
  }();
  const int at = level.Value();
  return at >= 1 && at <= kMostLevels ? kFirstRows[static_cast<std::size_t>(at)] : WorkedOut(level);
}

}  // namespace twig
