/*
 * Draws one individual enlarged and lists its genes from text row 12. ShowMagnified prompts for
 * the magnification, with MagnificationFits as the check on the value, and only then draws.
 * DrawMagnified takes a Pen, so the same arithmetic can run on the console or dry.
 */
#include "drawing/show_magnified.hpp"

#include "drawing/branch_length_rule.hpp"
#include "drawing/grow_tree.hpp"
#include "drawing/magnification_fits.hpp"

namespace twig {

namespace {

void ListGenes(Console& console, const GeneTable& genes, Integer individual) {
  console.BreakCheck();
  console.Locate(12, 1);
  console.PrintText("Biomorph gene values:", true);
  for (Integer gene = 1; gene <= 8; ++gene) {
    console.BreakCheck();
    console.PrintInteger(gene);
    console.PrintText(" : ");
    console.PrintInteger(genes.Get(individual, gene), true);
  }
}

}  // namespace

void ShowMagnified(Console& console, BranchTable& table, const GeneTable& genes,
                   Integer individual) {
  console.Locate(1, 1);
  const Single m = console.PromptSingle("What magnification do you want ", [&](Single value) {
    return MagnificationFits(genes, individual, value);
  });
  DrawMagnified(console, table, genes, individual, m);
  ListGenes(console, genes, individual);
}

void DrawMagnified(const Pen& pen, BranchTable& table, const GeneTable& genes, Integer individual,
                   Single magnification) {
  const Real m = magnification;
  const Real stem = ToReal(genes.Get(individual, Gene::StemLength));
  // Screen y grows downwards, so the top is the base minus the scaled stem: a stem of 10 at
  // magnification 2.5 ends at 125 - 25 = 100.
  const Real stem_top = ToReal(kMagnifiedBase.y) - stem * m;
  pen.Line(kMagnifiedBase.x, kMagnifiedBase.y,
           RealPoint{static_cast<Single>(ToReal(kMagnifiedBase.x)), StoreSingle(stem_top)});

  // Row 2 starts at the stem's top rounded once, then takes the scaled length.
  const Point tree_base{kMagnifiedBase.x, RoundToInteger(stem_top)};
  // Scaling comes before rounding: a length of 3 at magnification 1.4 gives 4.2, hence 4.
  const Integer length = RoundToInteger(ToReal(BranchLengthRule(genes, individual)) * m);
  GrowthWorkspace workspace;
  GrowTree(pen, table, workspace, genes, individual, tree_base, length);
}

}  // namespace twig
