/*
 * Reads gene sets from a file or an argument and lays them out as table rows. A parser's
 * GeneSetError becomes a UsageError here, so callers see bad genes as a mistake in usage.
 */
#include "app/gene_sets.hpp"

#include <string>

#include "app/command_line.hpp"
#include "app/input_file.hpp"
#include "drawing/gene_table.hpp"
#include "formats/quoted_input.hpp"

namespace twig {

std::vector<GeneSet> ReadGeneSetsFile(const std::filesystem::path& path) {
  // Stays outside the try, so a failure to read passes on unchanged.
  const std::string text = InputFile(path, "genes file").ReadWhole(kMostGenesFileBytes);
  try {
    return ParseGeneSets(text);
  } catch (const GeneSetError& error) {
    throw UsageError("genes file " + QuotedPath(path) + " " + error.what());
  }
}

GeneSet GeneSetArgument(std::string_view text, GeneSet (*parse)(std::string_view text)) {
  try {
    return parse(text);
  } catch (const GeneSetError& error) {
    throw UsageError(error.what());
  }
}

GeneTable TableOf(const std::vector<GeneSet>& gene_sets) {
  GeneTable genes;
  for (std::size_t set = 0; set < gene_sets.size(); ++set) {
    for (std::size_t gene = 0; gene < gene_sets[set].size(); ++gene) {
      // Vectors count from 0 and the table from 1: the first gene of the second set goes to row 2,
      // gene 1.
      genes.Set(Integer(set + 1), Integer(gene + 1), gene_sets[set][gene]);
    }
  }
  return genes;
}

}  // namespace twig
