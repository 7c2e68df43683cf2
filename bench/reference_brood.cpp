/*
 * Draws a brood one individual at a time: the stem first, then a tree of branches, each paired
 * with its mirror image about the stem. GrowReferenceTree walks the tree level by level, while
 * Tree turns each row into a start, an end and two lines. A row's end is kept for the next level
 * to start from, so parents have to be placed before their children. DrawnPairs remembers the
 * pairs already met in the current tree.
 */
#include "bench/reference_brood.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "drawing/branch_end.hpp"
#include "drawing/branch_length_rule.hpp"
#include "drawing/draw_brood.hpp"

namespace twig::bench {

namespace {

constexpr std::optional<Integer> kBranchColour{15};

// The checks of Power that matter for a power of two, then powl as it used to be called.
Real PowerThroughPowl(Real base, Real exponent) {
  // The product is the result's base-2 logarithm, so an overflow is thrown before pow runs. For 2
  // to the 10th it is 10 * 1 = 10, which passes.
  if (exponent * std::log2(std::fabs(base)) >= 32767.5L) {
    throw RuntimeFailure(FailureKind::Overflow);
  }
  return std::pow(std::fabs(base), exponent);
}

// An open-addressing hash set. Start and angle choice are enough to identify a pair, because
// length and both angles stay fixed within one tree.
class DrawnPairs {
 public:
  enum class Angle : std::uint8_t { First, Second };

  bool Add(Point start, Angle angle) {
    // The 16-bit casts stop a negative coordinate's sign from spilling into its neighbour's bits.
    // Adding 1 keeps 0 free to mean an empty slot: x 1, y 2, Second gives 131072 + 4 + 1 + 1 =
    // 131078.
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

 private:
  // With at most one key per row the set stays no more than half full, so probing ends at an empty
  // slot. The mask in Add needs a power of two.
  static constexpr std::size_t kSlots = 2 * BranchTable::kRows;
  std::array<std::uint64_t, kSlots> keys_{};
};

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
    // Computed once, on the first second child, and then reused, so every call on one Tree must
    // pass the same angle. A tree without iterations never computes it.
    if (!second_reach_) {
      second_reach_ = ReachOf(length_, second_angle);
    }
    Place(row, start, second_angle, *second_reach_, DrawnPairs::Angle::Second);
  }

  Point EndOf(Integer row) const { return ends_[static_cast<std::size_t>(row.Value())]; }

 private:
  void Place(Integer row, Point start, Integer angle, const BranchReach& reach,
             DrawnPairs::Angle which) {
    table_.Set(row, BranchColumn::X, start.x);
    table_.Set(row, BranchColumn::Y, start.y);
    table_.Set(row, BranchColumn::Length, length_);
    table_.Set(row, BranchColumn::Angle, angle);
    const Point end = BranchEnd(start.x, start.y, reach);
    ends_[static_cast<std::size_t>(row.Value())] = end;
    DrawPair(row, end, drawn_.Add(start, which));
  }

  void DrawPair(Integer row, Point end, bool draw) {
    const Integer x = table_.Get(row, BranchColumn::X);
    const Integer y = table_.Get(row, BranchColumn::Y);
    Line(x, y, end.x, end.y, draw);
    // Reflection about the stem: with the centre at 100, an end at x 90 is mirrored to 200 - 90 =
    // 110.
    const Integer mirrored_end_x = centre_x_.Doubled() - end.x;
    const Integer mirrored_x = centre_x_.Doubled() - x;
    Line(mirrored_x, y, mirrored_end_x, end.y, draw);
  }

  void Line(Integer x1, Integer y1, Integer x2, Integer y2, bool draw) {
    if (draw) {
      console_.DrawLine(x1, y1, x2, y2, kBranchColour);
    } else {
      console_.LineBreakCheck();
    }
  }

  Console& console_;
  BranchTable& table_;
  Integer centre_x_;
  Integer length_;
  Integer first_angle_;
  BranchReach first_reach_;
  std::optional<BranchReach> second_reach_;
  // The extra entry lets row numbers, which start at 1, serve as indexes directly.
  std::array<Point, BranchTable::kRows + 1> ends_{};
  DrawnPairs drawn_;
};

void GrowReferenceTree(Console& console, BranchTable& table, const GeneTable& genes,
                       Integer individual, Point stem_top, Integer length) {
  const Integer first_angle = genes.Get(individual, Gene::FirstAngle);
  Tree tree(console, table, stem_top.x, length, first_angle);
  tree.PlaceFirstChild(2, stem_top);
  const Integer iterations = genes.Get(individual, Gene::Iterations);
  Integer first_parent = 2;
  for (Integer level = 1; level <= iterations; ++level) {
    console.BreakCheck();
    // Level 1 starts at row 3, level 2 at 5, level 3 at 9. Level 2 thus takes parents 3 and 4 and
    // fills rows 5 to 8, two children to a parent.
    const Integer first_row = RoundToInteger(PowerThroughPowl(2, ToReal(level)) + 1);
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

}  // namespace

void DrawReferenceBrood(Console& console, BranchTable& table, const GeneTable& genes, Integer n) {
  for (Integer individual = 1; individual <= n; ++individual) {
    console.BreakCheck();
    const Point base = GridPlace(individual);
    const Point stem_top{base.x, base.y - genes.Get(individual, Gene::StemLength)};
    console.DrawLine(base.x, base.y, stem_top.x, stem_top.y);
    GrowReferenceTree(console, table, genes, individual, stem_top,
                      BranchLengthRule(genes, individual));
  }
}

}  // namespace twig::bench
