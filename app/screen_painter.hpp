#pragma once

#include <vector>

#include "console/console.hpp"
#include "drawing/branch_table.hpp"
#include "drawing/gene_table.hpp"
#include "platform/null_platform.hpp"

namespace twig {

// Draws broods one after another on a graphics screen of its own, with the program's brood
// drawing, as the generation loop leaves the screen before any text is written over it.
class BroodPainter {
 public:
  // With `keep_lines`, the lines of the last brood are kept as they were handed to the screen.
  explicit BroodPainter(bool keep_lines);

  // Clears the screen and draws individuals 1..n. Throws RuntimeFailure for genes the brood
  // cannot draw.
  const Screen& Paint(const GeneTable& genes, int n);
  const std::vector<DrawnLine>& Lines() const { return lines_; }

 private:
  NullPlatform platform_;
  Console console_{platform_};
  BranchTable table_;
  std::vector<DrawnLine> lines_;
};

}  // namespace twig
