/*
 * Derives one individual's branch length from three of its genes.
 */
#include "drawing/branch_length_rule.hpp"

namespace twig {

Integer BranchLengthRule(const GeneTable& genes, Integer individual) {
  const Integer first = genes.Get(individual, Gene::BranchLength1);
  const Integer second = genes.Get(individual, Gene::BranchLength2);
  // A negative odd gene leaves -1, so it also takes the product.
  const bool even = genes.Get(individual, Gene::LengthCombination).Value() % 2 == 0;
  return even ? first + second : first * second;
}

}  // namespace twig
