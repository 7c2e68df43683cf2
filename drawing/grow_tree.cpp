#include "drawing/grow_tree.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "console/screen.hpp"
#include "drawing/draw_branch_pair.hpp"
#include "drawing/known_shape.hpp"
#include "drawing/level_rows.hpp"

namespace twig {

namespace {

// Places and draws one tree's branches: from each distinct point once, from the lines kept for its
// shape, or row by row as the plain walk, each way explained where it is taken.
class Tree {
 public:
  Tree(const Pen& pen, BranchTable& table, GrowthWorkspace& workspace, Point stem_top,
       const TreeShape& shape)
      : pen_(pen),
        line_pen_(pen),
        table_(table),
        workspace_(workspace),
        stem_top_(stem_top),
        shape_(shape),
        first_reach_(workspace.reaches.Of(shape.length, shape.first_angle)) {}

  void GrowRoot();
  // The level whose rows start at first_row, children of the rows from first_parent on.
  void GrowLevel(Integer first_parent, Integer first_row);
  // Leaves the lines of a tree of whole reaches drawn whole to the trees of its shape to come.
  void KeepShape();

 private:
  bool DrawKnownShape();
  void GrowFromDistinctPoints(Integer first_row);
  void GrowFrom(Point start, const BranchReach& reach);
  void GrowRowsInTurn(Integer first_parent, Integer end_parent, Integer first_row, bool draw);
  void RecoverRowEnds(Integer first_parent);
  Point PlaceRow(Integer row, Point start, Integer angle, const BranchReach& reach);
  Point DrawBranch(Point start, const BranchReach& reach);
  void NoteLines(Point start, Point end);
  bool HasWholeReaches() const;
  Integer SecondAngle();
  const BranchReach& SecondReach();
  Point& RowEnd(Integer row) { return workspace_.row_ends[static_cast<std::size_t>(row.Value())]; }

  Pen pen_;
  Pen line_pen_;  // the drawing's pen, or the same unchecked for a level at a time
  BranchTable& table_;
  GrowthWorkspace& workspace_;
  Point stem_top_;  // its x is the centre line of the mirror
  TreeShape shape_;
  BranchReach first_reach_;
  std::optional<Integer> second_angle_;  // can overflow, so taken at the first branch needing it
  std::optional<BranchReach> second_reach_;
  Point root_end_;  // where row 2 ends: the one point that level 1 grows from
  bool in_turn_ = false;
  bool known_ = false;    // drawn from the lines of its shape
  bool noting_ = false;   // its lines are noted for its shape
  int reach_across_ = 0;  // the longest reach of its branches, for its shape
  int reach_down_ = 0;
};

}  // namespace

void GrowTree(const Pen& pen, BranchTable& table, GrowthWorkspace& workspace,
              const GeneTable& genes, Integer individual, Point stem_top, Integer length) {
  const Integer first_angle = genes.Get(individual, Gene::FirstAngle);
  const Integer iterations = genes.Get(individual, Gene::Iterations);
  Tree tree(pen, table, workspace, stem_top,
            {length, first_angle, genes.Get(individual, Gene::SecondAngle), iterations});
  tree.GrowRoot();
  Integer first_parent = 2;
  for (Integer level = 1; level <= iterations; ++level) {
    pen.BreakCheck();
    const Integer first_row = FirstRowOfLevel(level);
    tree.GrowLevel(first_parent, first_row);
    first_parent = first_row;
  }
  tree.KeepShape();
}

namespace {

// A tree whose shape is known, where it fits, takes one flag test for all its lines: when it finds
// the flag raised, the tree grows as any other. Otherwise the tree is grown, each level's lines
// drawn unchecked once the level has found the flag down, and a tree of whole reaches notes its
// lines for the trees of its shape to come. A failure leaves the picture as far as the tree got.
void Tree::GrowRoot() {
  if (!pen_.WantsEveryLine()) {
    line_pen_ = pen_.Unchecked();
    if (DrawKnownShape()) {
      return;
    }
    noting_ = line_pen_.UncheckedScreen() != nullptr && first_reach_.whole_across &&
              first_reach_.whole_down && workspace_.shapes.Find(shape_) == nullptr;
    workspace_.lines.clear();
  }
  root_end_ = PlaceRow(2, stem_top_, shape_.first_angle, first_reach_);
  workspace_.grown.StartAfresh();
  workspace_.grown.Add(root_end_);
  workspace_.level.assign(1, root_end_);
}

// Every level writes its first row's length, where a level past the table's end fails; a tree
// drawn whole already takes nothing else.
void Tree::GrowLevel(Integer first_parent, Integer first_row) {
  if (known_) {
    table_.Set(first_row, BranchColumn::Length, shape_.length);
    return;
  }
  if (!in_turn_ && pen_.WantsEveryLine()) {
    in_turn_ = true;
    noting_ = false;
    line_pen_ = pen_;
    RecoverRowEnds(first_parent);
  }
  if (in_turn_) {
    GrowRowsInTurn(first_parent, first_row, first_row, /*draw=*/true);
  } else {
    GrowFromDistinctPoints(first_row);
    line_pen_.CheckAfterLines();
  }
}

// The level-0 branch is placed in the table as the plain walk places it; then the known lines.
bool Tree::DrawKnownShape() {
  Screen* screen = line_pen_.UncheckedScreen();
  KnownShape* known = screen == nullptr ? nullptr : workspace_.shapes.Find(shape_);
  if (known == nullptr || !known->FitsAt(stem_top_)) {
    return false;
  }
  table_.Set(2, BranchColumn::X, stem_top_.x);
  table_.Set(2, BranchColumn::Y, stem_top_.y);
  table_.Set(2, BranchColumn::Length, shape_.length);
  table_.Set(2, BranchColumn::Angle, shape_.first_angle);
  known->DrawAt(*screen, stem_top_);
  line_pen_.CheckAfterLines();
  known_ = true;
  return true;
}

bool Tree::HasWholeReaches() const {
  const auto whole = [](const BranchReach& reach) {
    return reach.whole_across.has_value() && reach.whole_down.has_value();
  };
  return whole(first_reach_) && (shape_.iterations < 1 || whole(*second_reach_));
}

void Tree::KeepShape() {
  if (!noting_ || !HasWholeReaches()) {
    return;
  }
  workspace_.shapes.Keep(KnownShape(shape_, workspace_.lines, reach_across_, reach_down_));
}

// A branch's subtree depends only on where it starts
// and how many levels are left, since every branch has the tree's one length and one of its two
// angles. So branches of a level that start at one point grow the same subtree, and a point that
// started branches at an earlier level has grown a deeper one already. The tree is therefore grown
// from each distinct point once, at the first level that reaches it, and points are taken in the
// order in which the plain walk first reaches them. What it leaves out repeats lines and checked
// arithmetic done before: the lines set no new pixel and the arithmetic cannot fail the second
// time, so the picture, the failure and the line it stops at are those of the plain walk.
// The plain walk (every row in turn, written to the table, every line handed over with its
// check) takes over from the level where a line observer or the platform wants every line.
void Tree::GrowFromDistinctPoints(Integer first_row) {
  // Every row of the level takes the tree's length. Writing it to the first is where a level past
  // the end of the table fails, as the plain walk's first write there does.
  table_.Set(first_row, BranchColumn::Length, shape_.length);
  workspace_.next.clear();
  for (const Point start : workspace_.level) {
    GrowFrom(start, first_reach_);
    GrowFrom(start, SecondReach());
  }
  std::swap(workspace_.level, workspace_.next);
}

void Tree::GrowFrom(Point start, const BranchReach& reach) {
  const Point end = DrawBranch(start, reach);
  if (workspace_.grown.Add(end)) {
    workspace_.next.push_back(end);
  }
}

// The rows of the parents from first_parent to before end_parent, from first_row on, in the plain
// walk's order: drawn and written to the table, or only their ends worked out.
void Tree::GrowRowsInTurn(Integer first_parent, Integer end_parent, Integer first_row, bool draw) {
  Integer row = first_row;
  for (Integer parent = first_parent; parent < end_parent; ++parent) {
    const Point start = RowEnd(parent);
    for (const bool second : {false, true}) {
      const Integer angle = second ? SecondAngle() : shape_.first_angle;
      const BranchReach& reach = second ? SecondReach() : first_reach_;
      RowEnd(row) = draw ? PlaceRow(row, start, angle, reach) : BranchEnd(start.x, start.y, reach);
      ++row;
    }
  }
}

// The ends of the rows before the level's parents and of the parents themselves, worked out again
// for the plain walk. Each was worked out once already, so none can fail now.
void Tree::RecoverRowEnds(Integer first_parent) {
  workspace_.row_ends.resize(BranchTable::kRows + 1);
  RowEnd(2) = root_end_;
  GrowRowsInTurn(2, first_parent, 3, /*draw=*/false);
}

Point Tree::PlaceRow(Integer row, Point start, Integer angle, const BranchReach& reach) {
  table_.Set(row, BranchColumn::X, start.x);
  table_.Set(row, BranchColumn::Y, start.y);
  table_.Set(row, BranchColumn::Length, shape_.length);
  table_.Set(row, BranchColumn::Angle, angle);
  return DrawBranch(start, reach);
}

// The branch and its mirror image, taken into the extent; its end is where its children start.
Point Tree::DrawBranch(Point start, const BranchReach& reach) {
  const Point end = BranchEnd(start.x, start.y, reach);
  DrawBranchPair(line_pen_, stem_top_.x, start, end);
  if (noting_) {
    NoteLines(start, end);
  }
  return end;
}

// The branch and its mirror image from the stem's top, which is on the mirror's centre line.
void Tree::NoteLines(Point start, Point end) {
  const int x1 = start.x.Value() - stem_top_.x.Value();
  const int y1 = start.y.Value() - stem_top_.y.Value();
  const int x2 = end.x.Value() - stem_top_.x.Value();
  const int y2 = end.y.Value() - stem_top_.y.Value();
  workspace_.lines.push_back({x1, y1, x2, y2});
  workspace_.lines.push_back({-x1, y1, -x2, y2});
  reach_across_ = std::max(reach_across_, std::abs(x2 - x1));
  reach_down_ = std::max(reach_down_, std::abs(y2 - y1));
}

Integer Tree::SecondAngle() {
  if (!second_angle_) {
    second_angle_ = shape_.second_angle_gene - shape_.first_angle;
  }
  return *second_angle_;
}

const BranchReach& Tree::SecondReach() {
  if (!second_reach_) {
    second_reach_ = workspace_.reaches.Of(shape_.length, SecondAngle());
  }
  return *second_reach_;
}

}  // namespace

}  // namespace twig
