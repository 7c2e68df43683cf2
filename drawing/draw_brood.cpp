#include "drawing/draw_brood.hpp"

#include "drawing/branch_length_rule.hpp"
#include "drawing/grow_tree.hpp"

namespace twig {

Point GridPlace(Integer individual) {
  const bool even = individual.Value() % 2 == 0;
  if (individual < 9) {
    return {(individual - 1) * 80 + 50, even ? Integer{70} : Integer{85}};
  }
  return {(individual - 9) * 80 + 50, even ? Integer{150} : Integer{165}};
}

void DrawBrood(Console& console, BranchTable& table, const GeneTable& genes, Integer n) {
  for (Integer individual = 1; individual <= n; ++individual) {
    console.BreakCheck();
    const Point base = GridPlace(individual);
    const Point stem_top{base.x, base.y - genes.Get(individual, Gene::StemLength)};
    console.DrawLine(base.x, base.y, stem_top.x, stem_top.y);
    GrowTree(console, table, genes, individual, stem_top, BranchLengthRule(genes, individual));
  }
}

}  // namespace twig
