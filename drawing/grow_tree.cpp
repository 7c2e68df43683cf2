#include "drawing/grow_tree.hpp"

#include <optional>
#include <utility>

#include "console/real_arithmetic.hpp"
#include "drawing/draw_branch_pair.hpp"

namespace twig {

namespace {

// Places and draws the branches of one tree. A branch's subtree depends only on where it starts
// and how many levels are left, since every branch has the tree's one length and one of its two
// angles. So branches of a level that start at one point grow the same subtree, and a point that
// started branches at an earlier level has grown a deeper one already. The tree is therefore grown
// from each distinct point once, at the first level that reaches it, and points are taken in the
// order in which the plain walk first reaches them. What it leaves out repeats lines and checked
// arithmetic done before: the lines set no new pixel and the arithmetic cannot fail the second
// time, so the picture, the failure and the line it stops at are those of the plain walk.
// The plain walk (every row in turn, written to the table, every line handed over with its
// check) takes over from the level where a line observer or the platform wants every line.
class Tree {
 public:
  Tree(const Pen& pen, BranchTable& table, GrowthWorkspace& workspace, Integer centre_x,
       Integer length, Integer first_angle, Integer second_angle_gene)
      : pen_(pen),
        table_(table),
        workspace_(workspace),
        centre_x_(centre_x),
        length_(length),
        first_angle_(first_angle),
        second_angle_gene_(second_angle_gene),
        first_reach_(workspace.reaches.Of(length, first_angle)) {}

  void GrowRoot(Point stem_top);
  // The level whose rows start at first_row, children of the rows from first_parent on.
  void GrowLevel(Integer first_parent, Integer first_row);

 private:
  void GrowFromDistinctPoints(Integer first_row);
  void GrowFrom(Point start, const BranchReach& reach);
  void GrowRowsInTurn(Integer first_parent, Integer first_row);
  void RecoverRowEnds(Integer first_parent);
  Point PlaceRow(Integer row, Point start, Integer angle, const BranchReach& reach);
  Integer SecondAngle();
  const BranchReach& SecondReach();
  Point& RowEnd(Integer row) { return workspace_.row_ends[static_cast<std::size_t>(row.Value())]; }

  Pen pen_;
  BranchTable& table_;
  GrowthWorkspace& workspace_;
  Integer centre_x_;
  Integer length_;
  Integer first_angle_;
  Integer second_angle_gene_;
  BranchReach first_reach_;
  // The difference of the angles can overflow, so it waits for the first branch that needs it,
  // where the failure belongs.
  std::optional<Integer> second_angle_;
  std::optional<BranchReach> second_reach_;
  // Where row 2 ends: the one point that level 1 grows from.
  Point root_end_;
  bool in_turn_ = false;
};

}  // namespace

void GrowTree(const Pen& pen, BranchTable& table, GrowthWorkspace& workspace,
              const GeneTable& genes, Integer individual, Point stem_top, Integer length) {
  const Integer first_angle = genes.Get(individual, Gene::FirstAngle);
  Tree tree(pen, table, workspace, stem_top.x, length, first_angle,
            genes.Get(individual, Gene::SecondAngle));
  tree.GrowRoot(stem_top);

  const Integer iterations = genes.Get(individual, Gene::Iterations);
  Integer first_parent = 2;
  for (Integer level = 1; level <= iterations; ++level) {
    pen.BreakCheck();
    const Integer first_row = RoundToInteger(Power(2, ToReal(level)) + 1);
    tree.GrowLevel(first_parent, first_row);
    first_parent = first_row;
  }
}

namespace {

void Tree::GrowRoot(Point stem_top) {
  root_end_ = PlaceRow(2, stem_top, first_angle_, first_reach_);
  workspace_.grown.StartAfresh();
  workspace_.grown.Add(root_end_);
  workspace_.level.assign(1, root_end_);
}

void Tree::GrowLevel(Integer first_parent, Integer first_row) {
  if (!in_turn_ && pen_.WantsEveryLine()) {
    in_turn_ = true;
    RecoverRowEnds(first_parent);
  }
  if (in_turn_) {
    GrowRowsInTurn(first_parent, first_row);
  } else {
    GrowFromDistinctPoints(first_row);
  }
}

void Tree::GrowFromDistinctPoints(Integer first_row) {
  // Every row of the level takes the tree's length. Writing it to the first is where a level past
  // the end of the table fails, as the plain walk's first write there does.
  table_.Set(first_row, BranchColumn::Length, length_);
  workspace_.next.clear();
  for (const Point start : workspace_.level) {
    GrowFrom(start, first_reach_);
    GrowFrom(start, SecondReach());
  }
  std::swap(workspace_.level, workspace_.next);
}

void Tree::GrowFrom(Point start, const BranchReach& reach) {
  const Point end = BranchEnd(start.x, start.y, reach);
  DrawBranchPair(pen_, centre_x_, start, end);
  if (workspace_.grown.Add(end)) {
    workspace_.next.push_back(end);
  }
}

void Tree::GrowRowsInTurn(Integer first_parent, Integer first_row) {
  Integer row = first_row;
  for (Integer parent = first_parent; parent <= first_row - 1; ++parent) {
    const Point start = RowEnd(parent);
    RowEnd(row) = PlaceRow(row, start, first_angle_, first_reach_);
    ++row;
    const Integer second_angle = SecondAngle();
    RowEnd(row) = PlaceRow(row, start, second_angle, SecondReach());
    ++row;
  }
}

// The ends of the rows before the level's parents and of the parents themselves, worked out again
// for the plain walk. Each was worked out once already, so none can fail now.
void Tree::RecoverRowEnds(Integer first_parent) {
  workspace_.row_ends.resize(BranchTable::kRows + 1);
  RowEnd(2) = root_end_;
  Integer row = 3;
  for (Integer parent = 2; parent < first_parent; ++parent) {
    const Point start = RowEnd(parent);
    RowEnd(row) = BranchEnd(start.x, start.y, first_reach_);
    ++row;
    RowEnd(row) = BranchEnd(start.x, start.y, SecondReach());
    ++row;
  }
}

Point Tree::PlaceRow(Integer row, Point start, Integer angle, const BranchReach& reach) {
  table_.Set(row, BranchColumn::X, start.x);
  table_.Set(row, BranchColumn::Y, start.y);
  table_.Set(row, BranchColumn::Length, length_);
  table_.Set(row, BranchColumn::Angle, angle);
  const Point end = BranchEnd(start.x, start.y, reach);
  DrawBranchPair(pen_, table_, centre_x_, row, end);
  return end;
}

Integer Tree::SecondAngle() {
  if (!second_angle_) {
    second_angle_ = second_angle_gene_ - first_angle_;
  }
  return *second_angle_;
}

const BranchReach& Tree::SecondReach() {
  if (!second_reach_) {
    second_reach_ = workspace_.reaches.Of(length_, SecondAngle());
  }
  return *second_reach_;
}

}  // namespace

}  // namespace twig
