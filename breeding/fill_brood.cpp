/*
 * Spreads row 1's genes over the brood, leaving gene 9 alone; a brood size of 1 copies nothing.
 */
#include "breeding/fill_brood.hpp"

namespace twig {

void FillBrood(GeneTable& genes) {
  for (Integer gene = 1; gene <= 8; ++gene) {
    const Integer brood_size = genes.Get(1, Gene::OffspringCount);
    for (Integer row = 2; row <= brood_size; ++row) {
      genes.Set(row, gene, genes.Get(1, gene));
    }
  }
}

}  // namespace twig
