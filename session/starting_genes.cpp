/*
 * Checks starting genes by the rule the dialogue itself uses, and spells a gene set out as the
 * keystrokes that answer its questions.
 */
#include "session/starting_genes.hpp"

#include <optional>
#include <string>

#include "breeding/typed_gene_refusal.hpp"
#include "formats/quoted_input.hpp"
#include "formats/usage_error.hpp"

namespace twig {

namespace {

constexpr int kTypedGenes = 8;

void TypeLine(std::vector<Key>& keys, const std::string& text) {
  for (const char c : text) {
    keys.push_back({KeyCode::Character, static_cast<std::uint8_t>(c)});
  }
  keys.push_back({KeyCode::Enter});
}

}  // namespace

GeneSet ParseStartingGenes(std::string_view text) {
  const GeneSet genes = ParseGeneSet(text);
  if (const std::optional<std::string_view> refusal = StartingGenesRefusal(genes)) {
    throw UsageError("bad genes " + QuotedInput(text) + ": " + std::string(*refusal));
  }
  return genes;
}

std::optional<std::string_view> StartingGenesRefusal(const GeneSet& genes) {
  // Genes are numbered from 1 but stored from 0. The first refused gene decides the message, and a
  // ninth is not looked at, since it is not typed.
  for (int gene = 1; gene <= kTypedGenes; ++gene) {
    if (const std::optional<std::string_view> refusal =
            TypedGeneRefusal(gene, genes[static_cast<std::size_t>(gene - 1)])) {
      return refusal;
    }
  }
  return std::nullopt;
}

// Nothing is checked here, so genes the dialogue might refuse have to go through
// StartingGenesRefusal first. A gene of 135 becomes four keys: 1, 3, 5 and Enter.
std::vector<Key> KeysOfStartingGenes(const GeneSet& genes) {
  std::vector<Key> keys;
  TypeLine(keys, "y");
  for (int gene = 0; gene < kTypedGenes; ++gene) {
    TypeLine(keys, std::to_string(genes[static_cast<std::size_t>(gene)].Value()));
  }
  return keys;
}

}  // namespace twig
