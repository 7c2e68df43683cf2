#include "drawing/grow_tree.hpp"

#include <array>
#include <optional>

#include "console/real_arithmetic.hpp"
#include "drawing/draw_branch_pair.hpp"
#include "drawing/drawn_pairs.hpp"

namespace twig {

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

}  // namespace twig
