#pragma once

#include <optional>
#include <string>

#include "drawing/gene_table.hpp"

namespace twig {

// A parent's genes against the parent before it: genes 1 to 9 of each, and the step of every gene
// that differs.
struct GeneChanges {
  int genes[9] = {};
  int steps[9] = {};  // the gene less the same gene of the parent before

  // Only the hidden gene 9 changed: the child looks just like its parent.
  bool OnlyHidden() const;
};

// Row `individual` of a brood against the same row of the table that its mutation started from,
// where every row holds the parent's genes 1 to 8 and its own gene 9.
GeneChanges ChangesFrom(const GeneTable& before, const GeneTable& genes, Integer individual);

// The line a fossil record writes under a row, for instance "Parent 3: 6 2 8 1(+1) 2 135 90 10",
// or "Start: 6 2 8 1 2 135 90 10" for the starting biomorph (no changes given).
std::string GenesLine(const std::string& heading, const GeneChanges& changes, bool marked);

}  // namespace twig
