#pragma once

#include "drawing/gene_table.hpp"

namespace twig {

// Told of every brood drawn and every choice of a parent (never of the end of the run), for tools
// that keep a lineage or a history, and for front ends that show what the screen's biomorphs are.
class ParentChoiceListener {
 public:
  virtual ~ParentChoiceListener() = default;
  // The starting genes are in row 1, typed, the defaults or the random selection.
  virtual void StartingGenesSet(const GeneTable& /*genes*/) {}
  // The starting biomorph has been drawn alone, before the first generation: row 1 holds it.
  virtual void StartDrawn(const GeneTable& /*genes*/) {}
  // A generation's brood has been drawn whole: rows 1..n hold the genes it was drawn from.
  virtual void BroodDrawn(const GeneTable& /*genes*/, Integer /*n*/) {}
  // The brood just drawn is about to be asked for its parent, before the question reads a key;
  // once per generation, however often a refused answer makes it ask again.
  virtual void ParentAsked() {}
  // Individual k is about to be shown alone, and then the brood is drawn again.
  virtual void AloneShown(Integer /*k*/) {}
  virtual void AloneClosed() {}
  // After the copy: every row holds the chosen genes 1..8; the chosen row keeps its own gene 9.
  virtual void ParentChosen(Integer individual, const GeneTable& genes) = 0;
};

}  // namespace twig
