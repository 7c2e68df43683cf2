/*
 * An empty result accepts the value; only the brood size and the iterations are limited, so 16
 * offspring pass and 17 are refused.
 */
#include "breeding/typed_gene_refusal.hpp"

#include "drawing/gene_table.hpp"

namespace twig {

std::optional<std::string_view> TypedGeneRefusal(Integer gene, Integer value) {
  if (gene == Gene::OffspringCount && (value < 1 || value > GeneTable::kRows)) {
    return "The number of offspring must be from 1 to 16";
  }
  if (gene == Gene::Iterations && value > 10) {
    return "The number of iterations can be at most 10";
  }
  return std::nullopt;
}

}  // namespace twig
