#pragma once

#include "bench/bench_platform.hpp"
#include "console/console.hpp"
#include "drawing/branch_table.hpp"
#include "drawing/gene_table.hpp"

namespace twig::bench {

// Sixteen individuals drawn again and again on one console's graphics screen, as the dialogue
// draws a brood at every view.
class BroodDrawer {
 public:
  explicit BroodDrawer(const GeneTable& genes);

  const Screen& Draw();

 private:
  GeneTable genes_;
  BenchPlatform platform_;
  Console console_;
  BranchTable table_;
};

}  // namespace twig::bench
