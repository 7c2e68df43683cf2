/*
 * Compares an individual's genes with the same row of an earlier table and formats them as one
 * line of text, with the step after each visible gene that differs when marking is asked for.
 */
#include "pictures/gene_changes.hpp"

namespace twig {

namespace {

constexpr int kHidden = 8;  // gene 9, counted from 0

// A negative step brings its own minus sign, so 1 gives "(+1)" and -2 gives "(-2)".
std::string Step(int step) { return (step > 0 ? "(+" : "(") + std::to_string(step) + ")"; }

}  // namespace

bool GeneChanges::OnlyHidden() const {
  for (int gene = 0; gene < kHidden; ++gene) {
    if (steps[gene] != 0) {
      return false;
    }
  }
  // Genes 1 to 8 are all unchanged here; if gene 9 is too, the answer is false.
  return steps[kHidden] != 0;
}

GeneChanges ChangesFrom(const GeneTable& before, const GeneTable& genes, Integer individual) {
  GeneChanges changes;
  for (int gene = 0; gene < GeneTable::kColumns; ++gene) {
    const Integer column = gene + 1;
    changes.genes[gene] = genes.Get(individual, column).Value();
    changes.steps[gene] = changes.genes[gene] - before.Get(individual, column).Value();
  }
  return changes;
}

std::string GenesLine(const std::string& heading, const GeneChanges& changes, bool marked) {
  std::string line = heading + ":";
  for (int gene = 0; gene < kHidden; ++gene) {
    line += " " + std::to_string(changes.genes[gene]);
    if (marked && changes.steps[gene] != 0) {
      line += Step(changes.steps[gene]);
    }
  }
  // The loop above stops before gene 9, so its step is written only here.
  if (marked && changes.OnlyHidden()) {
    line += "  only the hidden gene 9 changed" + Step(changes.steps[kHidden]) +
            ": it looks just like its parent";
  }
  return line;
}

}  // namespace twig
