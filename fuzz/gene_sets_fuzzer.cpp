// Genes files and --genes on any text: refused with a UsageError, or gene sets of 16-bit genes
// with at most 10 iterations that format back to a line read the same way. The first byte picks a
// file or one --genes value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/gene_set_file.hpp"
#include "formats/usage_error.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

std::string Formatted(const twig::GeneSet& genes) {
  std::string line;
  for (const twig::Integer gene : genes) {
    line += (line.empty() ? "" : ",") + std::to_string(gene.Value());
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace twig;
  if (size == 0) {
    return 0;
  }
  const std::string text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  std::vector<GeneSet> sets;
  try {
    if (bytes[0] % 2 == 0) {
      sets = ParseGeneSets(text, "genes file 'g'");
    } else {
      sets.push_back(ParseGeneSet(text));
    }
  } catch (const UsageError&) {
    return 0;
  }
  for (const GeneSet& genes : sets) {
    fuzz::Require(genes[1].Value() <= 10, "the iterations fit the branch table");
    fuzz::Require(ParseGeneSet(Formatted(genes)) == genes, "genes format back to themselves");
  }
  return 0;
}
