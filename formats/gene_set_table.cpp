/*
 * Copies a list of gene sets into a gene table, shifting positions from 0 to rows and genes from
 * 1.
 */
#include "formats/gene_set_table.hpp"

namespace twig {

GeneTable TableOf(const std::vector<GeneSet>& gene_sets) {
  GeneTable genes;
  for (std::size_t set = 0; set < gene_sets.size(); ++set) {
    for (std::size_t gene = 0; gene < gene_sets[set].size(); ++gene) {
      genes.Set(Integer(set + 1), Integer(gene + 1), gene_sets[set][gene]);
    }
  }
  return genes;
}

}  // namespace twig
