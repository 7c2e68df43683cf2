#include "bench/heaviest_broods.hpp"

namespace twig::bench {

GeneTable BroodOf(const GeneSet& genes) {
  GeneTable table;
  for (Integer individual = 1; individual <= GeneTable::kRows; ++individual) {
    for (Integer gene = 1; gene <= GeneTable::kColumns; ++gene) {
      table.Set(individual, gene, genes[static_cast<std::size_t>(gene.Value() - 1)]);
    }
  }
  return table;
}

}  // namespace twig::bench
