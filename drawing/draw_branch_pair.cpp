#include "drawing/draw_branch_pair.hpp"

#include <optional>

namespace twig {

namespace {

// Held as the optional that DrawLine takes, so that each call passes it in one piece.
constexpr std::optional<Integer> kBranchColour{15};

}  // namespace

void DrawBranchPair(const Pen& pen, Integer centre_x, Point start, Point end) {
  pen.Line(start.x, start.y, end.x, end.y, kBranchColour);
  const Integer mirrored_end_x = centre_x.Doubled() - end.x;
  const Integer mirrored_x = centre_x.Doubled() - start.x;
  pen.Line(mirrored_x, start.y, mirrored_end_x, end.y, kBranchColour);
}

}  // namespace twig
