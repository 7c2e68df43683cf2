#include "drawing/grow_tree.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "drawing/draw_branch_pair.hpp"
#include "drawing/level_rows.hpp"

namespace twig {

namespace {

// Places and draws one tree's branches: from each distinct point once, from the picture of a tree
// of its shape, or row by row as the plain walk, each way explained where it is taken.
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
  // Leaves what the trees of its shape still to come can use: its extent or its picture.
  void KeepStampIfRecorded();
  ~Tree();

 private:
  void GrowFromDistinctPoints(Integer first_row);
  void GrowFrom(Point start, const BranchReach& reach);
  void GrowRowsInTurn(Integer first_parent, Integer end_parent, Integer first_row, bool draw);
  void RecoverRowEnds(Integer first_parent);
  Point PlaceRow(Integer row, Point start, Integer angle, const BranchReach& reach);
  Point DrawBranch(Point start, const BranchReach& reach);
  void Extend(Point start, Point end);
  bool SetFromStamp();
  void StartRecording();
  PixelStamp StopRecording(const PixelBox& box);
  bool HasWholeReaches() const;
  Integer SecondAngle();
  const BranchReach& SecondReach();
  Point& RowEnd(Integer row) { return workspace_.row_ends[static_cast<std::size_t>(row.Value())]; }

  Pen pen_;
  Pen line_pen_;  // the drawing's pen, or the recording's
  BranchTable& table_;
  GrowthWorkspace& workspace_;
  Point stem_top_;  // its x is the centre line of the mirror
  TreeShape shape_;
  BranchReach first_reach_;
  std::optional<Integer> second_angle_;  // can overflow, so taken at the first branch needing it
  std::optional<BranchReach> second_reach_;
  Point root_end_;  // where row 2 ends: the one point that level 1 grows from
  bool in_turn_ = false;
  bool stamped_ = false;
  bool recording_ = false;
  TreeStamps::Task task_ = TreeStamps::Task::None;
  TreeExtent extent_{};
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
  tree.KeepStampIfRecorded();
}

namespace {

// A tree that can be set from the picture of one of its shape takes one flag test for all its
// lines: when it finds the flag raised, the tree is drawn line by line instead.
// A failure leaves the picture as far as the tree got, recorded or not.
Tree::~Tree() {
  if (recording_) {
    StopRecording(PixelBox::WholeScreen());
  }
}

void Tree::GrowRoot() {
  if (!pen_.WantsEveryLine() && SetFromStamp()) {
    return;
  }
  task_ = workspace_.stamps.CountDrawn(shape_, stem_top_);
  if (task_ == TreeStamps::Task::Record && pen_.DrawsOnConsole() && !pen_.WantsEveryLine()) {
    extent_ = workspace_.stamps.ExtentOf(shape_);
    StartRecording();
  }
  root_end_ = PlaceRow(2, stem_top_, shape_.first_angle, first_reach_);
  workspace_.grown.StartAfresh();
  workspace_.grown.Add(root_end_);
  workspace_.level.assign(1, root_end_);
}

void Tree::GrowLevel(Integer first_parent, Integer first_row) {
  if (stamped_) {
    table_.Set(first_row, BranchColumn::Length, shape_.length);
    return;
  }
  if (!in_turn_ && pen_.WantsEveryLine()) {
    if (recording_) {
      StopRecording(PixelBox::WholeScreen());
    }
    in_turn_ = true;
    RecoverRowEnds(first_parent);
  }
  if (in_turn_) {
    GrowRowsInTurn(first_parent, first_row, first_row, /*draw=*/true);
  } else {
    GrowFromDistinctPoints(first_row);
  }
}

bool Tree::SetFromStamp() {
  const TreeStamps::Stamp* stamp = workspace_.stamps.Find(shape_);
  if (stamp == nullptr) {
    return false;
  }
  const int dx = stem_top_.x.Value() - stamp->origin.x.Value();
  const int dy = stem_top_.y.Value() - stamp->origin.y.Value();
  if (!stamp->pixels.FitsMovedBy(dx, dy)) {
    return false;
  }
  pen_.Stamp(stamp->pixels, dx, dy);
  stamped_ = true;
  return true;
}

// The recorded tree is drawn on a blank screen of its own, so that its picture comes out alone;
// the one flag test of the level loop stands for its lines' break checks.
void Tree::StartRecording() {
  recording_ = true;
  if (workspace_.recording) {
    workspace_.recording->Clear();
  } else {
    workspace_.recording = std::make_unique<Screen>();
  }
  line_pen_ = Pen::OnScreen(*workspace_.recording);
}

// What has been recorded within the box goes onto the drawing's picture, which takes every
// further line itself.
PixelStamp Tree::StopRecording(const PixelBox& box) {
  PixelStamp pixels(*workspace_.recording, box);
  pen_.Stamp(pixels, 0, 0);
  line_pen_ = pen_;
  recording_ = false;
  return pixels;
}

bool Tree::HasWholeReaches() const {
  const auto whole = [](const BranchReach& reach) {
    return reach.whole_across.has_value() && reach.whole_down.has_value();
  };
  return whole(first_reach_) && (shape_.iterations < 1 || whole(*second_reach_));
}

// A tree of whole reaches leaves its extent, or its picture when it was recorded.
void Tree::KeepStampIfRecorded() {
  if (stamped_ || !HasWholeReaches()) {
    return;
  }
  if (task_ == TreeStamps::Task::FindExtent) {
    workspace_.stamps.NoteExtent(shape_, extent_);
  }
  if (!recording_) {
    return;
  }
  // The recorded tree lies on the screen: its shape's extent, from its stem's top, says so.
  const PixelBox box = extent_.MovedBy(stem_top_.x.Value(), stem_top_.y.Value());
  workspace_.stamps.Keep(shape_, {stem_top_, StopRecording(box)});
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
  Extend(start, end);
  return end;
}

void Tree::Extend(Point start, Point end) {
  if (task_ != TreeStamps::Task::FindExtent) {
    return;
  }
  const int centre = stem_top_.x.Value();
  for (const int x : {int{start.x.Value()}, int{end.x.Value()}}) {
    extent_.left = std::min({extent_.left, x - centre, centre - x});
    extent_.right = std::max({extent_.right, x - centre, centre - x});
  }
  const int top = stem_top_.y.Value();
  extent_.top = std::min({extent_.top, start.y.Value() - top, end.y.Value() - top});
  extent_.bottom = std::max({extent_.bottom, start.y.Value() - top, end.y.Value() - top});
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
