#include <gtest/gtest.h>

#include <optional>

#include "console/real_arithmetic.hpp"
#include "drawing/branch_end.hpp"
#include "drawing/level_rows.hpp"

namespace twig {
namespace {

// The end point rule as a whole: each coordinate one expression, rounded once; nothing when the
// rounding leaves the 16-bit range.
std::optional<Point> EndByTheRule(int x, int y, int length, int angle) {
  const Real radians = ToReal(angle) / static_cast<Real>(kAngleDivisor);
  try {
    return Point{RoundToInteger(ToReal(x) - ToReal(length) * Sine(radians)),
                 RoundToInteger(ToReal(y) + ToReal(length) * Cosine(radians))};
  } catch (const RuntimeFailure&) {
    return std::nullopt;
  }
}

std::optional<Point> EndFromReach(int x, int y, const BranchReach& reach) {
  try {
    return BranchEnd(x, y, reach);
  } catch (const RuntimeFailure&) {
    return std::nullopt;
  }
}

// A tree works out the reach of an angle once and moves every start by it; for every angle, the
// lengths a tree can have and starts up to the ends of the range, that gives the very end point,
// and the very overflow, of rounding the whole expression at each branch.
TEST(BranchReachTest, MovingByTheReachIsRoundingTheWholeExpression) {
  const int lengths[] = {-32768, -9, 0, 64, 30000};
  const Point starts[] = {{320, 125}, {-32768, 32767}};
  for (const int length : lengths) {
    for (int angle = Integer::kMin; angle <= Integer::kMax; ++angle) {
      const BranchReach reach = ReachOf(length, angle);
      for (const Point& start : starts) {
        const int x = start.x.Value();
        const int y = start.y.Value();
        ASSERT_EQ(EndFromReach(x, y, reach), EndByTheRule(x, y, length, angle))
            << "start " << x << "," << y << " length " << length << " angle " << angle;
      }
    }
  }
}

std::optional<Integer> RowOrNothing(auto&& work_out) {
  try {
    return work_out();
  } catch (const RuntimeFailure&) {
    return std::nullopt;
  }
}

// The rows of the levels a tree can have are kept from the start; every level, kept or not, gives
// the row or the overflow of the growth loop's own arithmetic.
TEST(BranchReachTest, FirstRowOfEachLevelIsTheRoundedPowerOfTwo) {
  for (int level = -3; level <= 17; ++level) {
    ASSERT_EQ(RowOrNothing([level] { return FirstRowOfLevel(level); }),
              RowOrNothing([level] { return RoundToInteger(Power(2, ToReal(level)) + 1); }))
        << "level " << level;
  }
  EXPECT_EQ(FirstRowOfLevel(10), 1025);
}

}  // namespace
}  // namespace twig
