#include "bench/d5760ee_brood.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "console/real_arithmetic.hpp"
#include "drawing/branch_length_rule.hpp"

namespace twig::bench::d5760ee {

// drawing/branch_end.hpp
struct Point {
  Integer x;
  Integer y;

  friend bool operator==(const Point&, const Point&) = default;
};

// How far a branch reaches along each axis before its end is rounded. It depends on the length and
// the angle alone, and a tree has one length and two angles, so a tree works it out once per angle
// instead of once per branch, and with it the reach already rounded where that is exact.
struct BranchReach {
  Real across;  // subtracted from x
  Real down;    // added to y
  // The rounded reach, where the fraction of the reach keeps clear of one half: then the end of a
  // branch from any integer start is that start moved by the rounded reach, no rounding left.
  std::optional<Integer> whole_across;
  std::optional<Integer> whole_down;
};

// console/console.cpp
void Console::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2,
                       std::optional<Integer> colour) {
  checks_.LineBreakCheck();
  if (line_observer_) {
    line_observer_({x1, y1, x2, y2});
  }
  d5760ee::DrawLine(screen_, x1, y1, x2, y2, colour);
}

void Console::RepeatLine(Integer x1, Integer y1, Integer x2, Integer y2) {
  checks_.LineBreakCheck();
  if (line_observer_) {
    line_observer_({x1, y1, x2, y2});
  }
}

// console/real_arithmetic.cpp
Real Power(Real base, Real exponent) {
  if (exponent == 0) {
    return 1;
  }
  const bool integral = std::floor(exponent) == exponent;
  if (base == 0) {
    if (exponent < 0) {
      throw RuntimeFailure(FailureKind::IllegalFunctionCall);
    }
    return 0;
  }
  if (base < 0 && !integral) {
    throw RuntimeFailure(FailureKind::IllegalFunctionCall);
  }
  const Real magnitude_log2 = exponent * std::log2(std::fabs(base));
  if (magnitude_log2 >= 32767.5L) {
    throw RuntimeFailure(FailureKind::Overflow);
  }
  if (magnitude_log2 <= -32767.5L) {
    return 0;
  }
  Real result = std::pow(std::fabs(base), exponent);
  if (base < 0 && std::fmod(exponent, 2.0L) != 0) {
    result = -result;
  }
  return result;
}

// drawing/branch_end.cpp
namespace {

// Rounding start - reach for an integer start s. Write the reach as k + f with k its nearest
// integer and |f| <= 1/2 (f is exact: k and the reach are within a factor of two, or k is 0). The
// exact difference is (s - k) - f. Both |s| and |k| are at most 2^15, so the difference is below
// 2^17 in magnitude and, with a 64-bit significand, its extended value is off by at most 2^-48.
// While |f| stays below 1/2 by more than that, the difference rounds to s - k for every s; closer
// to one half the sum is rounded as it stands.
constexpr Real kClearOfOneHalf = 0.5L - 0x1p-40L;
constexpr Real kWholeRange = 32767;

std::optional<Integer> WholeReach(Real reach) {
  if (!(std::fabs(reach) <= kWholeRange)) {
    return std::nullopt;
  }
  const Integer whole = RoundToInteger(reach);
  if (std::fabs(reach - ToReal(whole)) > kClearOfOneHalf) {
    return std::nullopt;
  }
  return whole;
}

// start + sign × reach rounded to an integer; "Overflow" outside the 16-bit range.
Integer MovedBy(Integer start, Real moved, const std::optional<Integer>& whole, int sign) {
  if (whole) {
    const int end = start.Value() + sign * whole->Value();
    if (end >= Integer::kMin && end <= Integer::kMax) {
      return Integer(end);
    }
  }
  // The overflow, if any, is the rounding's own.
  return RoundToInteger(sign > 0 ? ToReal(start) + moved : ToReal(start) - moved);
}

}  // namespace

BranchReach ReachOf(Integer length, Integer angle) {
  const Real radians = ToReal(angle) / static_cast<Real>(kAngleDivisor);
  const Real across = ToReal(length) * Sine(radians);
  const Real down = ToReal(length) * Cosine(radians);
  return {across, down, WholeReach(across), WholeReach(down)};
}

Point BranchEnd(Integer x, Integer y, const BranchReach& reach) {
  return {MovedBy(x, reach.across, reach.whole_across, -1),
          MovedBy(y, reach.down, reach.whole_down, +1)};
}

// drawing/drawn_pairs.hpp and .cpp
// The branch pairs one tree has drawn, by start point and by which of its two angles they take.
// A tree's branches share one length and two angles, so children of parents that end at the same
// point are the same lines: in a deep tree most pairs repeat one drawn before.
class DrawnPairs {
 public:
  enum class Angle : std::uint8_t { First, Second };

  // True the first time a pair is seen, false for every repeat.
  bool Add(Point start, Angle angle);

 private:
  // Twice the rows of the table, so that the open addressing below never fills up.
  static constexpr std::size_t kSlots = 2 * BranchTable::kRows;
  static_assert((kSlots & (kSlots - 1)) == 0, "a power of two, for the mask");

  std::array<std::uint64_t, kSlots> keys_{};  // 0 marks an empty slot
};

bool DrawnPairs::Add(Point start, Angle angle) {
  const std::uint64_t key = (std::uint64_t{static_cast<std::uint16_t>(start.x.Value())} << 17 |
                             std::uint64_t{static_cast<std::uint16_t>(start.y.Value())} << 1 |
                             static_cast<std::uint64_t>(angle)) +
                            1;
  std::size_t slot = (key * 0x9E3779B97F4A7C15u) >> 52 & (kSlots - 1);
  while (keys_[slot] != 0) {
    if (keys_[slot] == key) {
      return false;
    }
    slot = (slot + 1) & (kSlots - 1);
  }
  keys_[slot] = key;
  return true;
}

// drawing/draw_branch_pair.hpp and .cpp
enum class PairPixels : bool { Set, AlreadySet };

namespace {

// Held as the optional that DrawLine takes, so that each call passes it in one piece.
constexpr std::optional<Integer> kBranchColour{15};

void DrawLineOf(Console& console, Integer x1, Integer y1, Integer x2, Integer y2,
                PairPixels pixels) {
  if (pixels == PairPixels::Set) {
    console.DrawLine(x1, y1, x2, y2, kBranchColour);
  } else {
    console.RepeatLine(x1, y1, x2, y2);
  }
}

}  // namespace

void DrawBranchPair(Console& console, const BranchTable& table, Integer centre_x, Integer row,
                    Point end, PairPixels pixels) {
  const Integer x = table.Get(row, BranchColumn::X);
  const Integer y = table.Get(row, BranchColumn::Y);
  DrawLineOf(console, x, y, end.x, end.y, pixels);
  const Integer mirrored_end_x = centre_x.Doubled() - end.x;
  const Integer mirrored_x = centre_x.Doubled() - x;
  DrawLineOf(console, mirrored_x, y, mirrored_end_x, end.y, pixels);
}

// drawing/grow_tree.cpp
namespace {

// Places and draws the branches of one tree. Every branch has the tree's length and one of its two
// angles, so the reach of each angle is worked out once. The second angle is a subtraction that
// can overflow, so its reach waits until the first branch that needs it, where the failure belongs.
class Tree {
 public:
  Tree(Console& console, BranchTable& table, Integer centre_x, Integer length, Integer first_angle)
      : console_(console),
        table_(table),
        centre_x_(centre_x),
        length_(length),
        first_angle_(first_angle),
        first_reach_(ReachOf(length, first_angle)) {}

  void PlaceFirstChild(Integer row, Point start) {
    Place(row, start, first_angle_, first_reach_, DrawnPairs::Angle::First);
  }

  void PlaceSecondChild(Integer row, Point start, Integer second_angle) {
    if (!second_reach_) {
      second_reach_ = ReachOf(length_, second_angle);
    }
    Place(row, start, second_angle, *second_reach_, DrawnPairs::Angle::Second);
  }

  // Rows already placed, as BranchEnd of the row would give it.
  Point EndOf(Integer row) const { return ends_[Slot(row)]; }

 private:
  void Place(Integer row, Point start, Integer angle, const BranchReach& reach,
             DrawnPairs::Angle which) {
    table_.Set(row, BranchColumn::X, start.x);
    table_.Set(row, BranchColumn::Y, start.y);
    table_.Set(row, BranchColumn::Length, length_);
    table_.Set(row, BranchColumn::Angle, angle);
    const Point end = BranchEnd(start.x, start.y, reach);
    ends_[Slot(row)] = end;
    DrawBranchPair(console_, table_, centre_x_, row, end,
                   drawn_.Add(start, which) ? PairPixels::Set : PairPixels::AlreadySet);
  }

  // The table has checked the row by the time it is used here.
  static std::size_t Slot(Integer row) { return static_cast<std::size_t>(row.Value()); }

  Console& console_;
  BranchTable& table_;
  Integer centre_x_;
  Integer length_;
  Integer first_angle_;
  BranchReach first_reach_;
  std::optional<BranchReach> second_reach_;
  std::array<Point, BranchTable::kRows + 1> ends_{};
  DrawnPairs drawn_;
};

}  // namespace

void GrowTree(Console& console, BranchTable& table, const GeneTable& genes, Integer individual,
              Point stem_top, Integer length) {
  const Integer first_angle = genes.Get(individual, Gene::FirstAngle);
  Tree tree(console, table, stem_top.x, length, first_angle);
  tree.PlaceFirstChild(2, stem_top);

  const Integer iterations = genes.Get(individual, Gene::Iterations);
  Integer first_parent = 2;
  for (Integer level = 1; level <= iterations; ++level) {
    console.BreakCheck();
    const Integer first_row = RoundToInteger(Power(2, ToReal(level)) + 1);
    Integer row = first_row;
    for (Integer parent = first_parent; parent <= first_row - 1; ++parent) {
      const Point end = tree.EndOf(parent);
      tree.PlaceFirstChild(row, end);
      ++row;
      const Integer second_angle = genes.Get(individual, Gene::SecondAngle) - first_angle;
      tree.PlaceSecondChild(row, end, second_angle);
      ++row;
    }
    first_parent = first_row;
  }
}

// drawing/draw_brood.cpp
Point GridPlace(Integer individual) {
  const bool even = individual.Value() % 2 == 0;
  if (individual < 9) {
    return {(individual - 1) * 80 + 50, even ? Integer{70} : Integer{85}};
  }
  return {(individual - 9) * 80 + 50, even ? Integer{150} : Integer{165}};
}

void DrawBrood(Console& console, BranchTable& table, const GeneTable& genes, Integer n) {
  for (Integer individual = 1; individual <= n; ++individual) {
    console.BreakCheck();
    const Point base = GridPlace(individual);
    const Point stem_top{base.x, base.y - genes.Get(individual, Gene::StemLength)};
    console.DrawLine(base.x, base.y, stem_top.x, stem_top.y);
    GrowTree(console, table, genes, individual, stem_top, BranchLengthRule(genes, individual));
  }
}

}  // namespace twig::bench::d5760ee
