/*
 * Holds a copy of the latest brood until its parent is known, since its lines cannot say who was
 * chosen any earlier, and then writes one line for each row.
 */
#include "app/run/brood_rows.hpp"

namespace twig {

void BroodRows::StartingGenesSet(const GeneTable& /*genes*/) {
  n_ = 0;
  generation_ = 0;
}

void BroodRows::BroodDrawn(const GeneTable& genes, Integer n) {
  brood_ = genes;
  n_ = n.Value();
  ++generation_;
}

void BroodRows::ParentChosen(Integer individual, const GeneTable& /*genes*/) {
  WriteBrood(individual.Value());
}

// Rows count from 1, so 0 matches none and every line says not chosen.
void BroodRows::Finish() { WriteBrood(0); }

void BroodRows::WriteBrood(int chosen) {
  for (int row = 1; row <= n_; ++row) {
    std::string line =
        std::to_string(generation_) + "," + std::to_string(row) + "," + (row == chosen ? "1" : "0");
    for (int gene = 1; gene <= GeneTable::kColumns; ++gene) {
      line += "," + std::to_string(brood_.Get(row, gene).Value());
    }
    write_(line);
  }
  // With no rows left, a Finish straight after a choice writes nothing twice.
  n_ = 0;
}

}  // namespace twig
