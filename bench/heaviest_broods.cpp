/*
 * Builds the gene tables the brood benchmarks draw, either one gene set copied into every row or
 * the mutants bred from such a table.
 */
#include "bench/heaviest_broods.hpp"

#include "bench/bench_platform.hpp"
#include "breeding/fill_brood.hpp"
#include "breeding/mutate.hpp"
#include "console/console.hpp"

namespace twig::bench {

GeneTable BroodOf(const GeneSet& genes) {
  GeneTable table;
  for (Integer individual = 1; individual <= GeneTable::kRows; ++individual) {
    for (Integer gene = 1; gene <= GeneTable::kColumns; ++gene) {
      // Genes count from 1 and the array from 0, so kColumns must not exceed the nine entries of a
      // GeneSet.
      table.Set(individual, gene, genes[static_cast<std::size_t>(gene.Value() - 1)]);
    }
  }
  return table;
}

GeneTable MutantsOf(const GeneSet& genes) {
  GeneTable table = BroodOf(genes);
  BenchPlatform platform;
  Console console(platform);
  FillBrood(table);
  Mutate(console, table, table.Get(1, Gene::OffspringCount));
  return table;
}

}  // namespace twig::bench
