#pragma once

#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "drawing/branch_table.hpp"
#include "drawing/gene_table.hpp"
#include "platform/null_platform.hpp"

namespace twig {

// Draws pictures one after another on a graphics screen of its own, with the program's drawing:
// the screen as the program leaves it after drawing, unless a caption is written over it.
class ScreenPainter {
 public:
  // With `keep_lines`, the lines of the last picture are kept as they were handed to the screen.
  explicit ScreenPainter(bool keep_lines);

  // Clears the screen and draws individuals 1..n. Throws RuntimeFailure for genes the brood
  // cannot draw.
  const Screen& PaintBrood(const GeneTable& genes, int n);
  // Clears the screen and draws the individual alone as the magnified view does. Throws
  // RuntimeFailure for genes the view cannot draw.
  const Screen& PaintMagnified(const GeneTable& genes, Integer individual, Single magnification);
  // Writes the text over the picture, from the top left corner.
  const Screen& Caption(std::string_view text);
  const std::vector<DrawnLine>& Lines() const { return lines_; }
  // The screen as the last picture left it.
  const Screen& Painted() const { return console_.GetScreen(); }

 private:
  void Clear();

  NullPlatform platform_;
  Console console_{platform_};
  BranchTable table_;
  std::vector<DrawnLine> lines_;
};

}  // namespace twig
