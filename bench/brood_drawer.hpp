#pragma once

#include "bench/bench_platform.hpp"
#include "console/console.hpp"
#include "drawing/branch_table.hpp"
#include "drawing/gene_table.hpp"

namespace twig::bench {

// Sixteen individuals drawn again and again on one console's graphics screen, as the dialogue
// draws a brood, by the program's drawing or by another of the same form (the reference kept for
// comparison).
class BroodDrawer {
 public:
  using Drawing = void (*)(Console& console, BranchTable& table, const GeneTable& genes, Integer n);

  explicit BroodDrawer(const GeneTable& genes);

  const Screen& Draw();
  const Screen& DrawBy(Drawing drawing);

 private:
  GeneTable genes_;
  BenchPlatform platform_;
  Console console_;
  BranchTable table_;
};

}  // namespace twig::bench
