/*
 * Draws each individual's stem upwards from its grid place and grows its tree from the stem's top,
 * with one workspace carrying reaches and shapes from tree to tree.
 */
#include "drawing/draw_brood.hpp"

#include "drawing/branch_length_rule.hpp"
#include "drawing/grow_tree.hpp"

namespace twig {

// Individual 10 stands second in the lower row: x is (10 - 9) * 80 + 50 = 130 and y is 150.
Point GridPlace(Integer individual) {
  const bool even = individual.Value() % 2 == 0;
  const bool upper_row = individual < 9;
  const Integer y = upper_row ? (even ? 70 : 85) : (even ? 150 : 165);
  return {(individual - (upper_row ? 1 : kPlacesInARow + 1)) * kGridPitch + kFirstStemX, y};
}

void DrawBrood(Console& console, BranchTable& table, const GeneTable& genes, Integer n) {
  GrowthWorkspace& workspace = BroodWorkspace();
  for (Integer individual = 1; individual <= n; ++individual) {
    console.BreakCheck();
    const Point base = GridPlace(individual);
    const Point stem_top{base.x, base.y - genes.Get(individual, Gene::StemLength)};
    console.DrawLine(base.x, base.y, stem_top.x, stem_top.y);
    GrowTree(console, table, workspace, genes, individual, stem_top,
             BranchLengthRule(genes, individual));
  }
}

}  // namespace twig
