#include "app/render/input_genes.hpp"

#include "app/files/input_file.hpp"
#include "formats/quoted_input.hpp"
#include "session/generation_limit.hpp"

namespace twig {

std::vector<GeneSet> ReadGeneSetsFile(const std::filesystem::path& path) {
  return ParseGeneSets(InputFile(path, "genes file").ReadWhole(kMostGenesFileBytes),
                       "genes file " + QuotedPath(path));
}

std::vector<LineageRow> ReadLineageRows(const std::filesystem::path& path) {
  return ParseLineageRows(InputFile(path, "lineage file").ReadWhole(kMostLineageFileBytes),
                          "lineage file " + QuotedPath(path), kMostGenerations);
}

}  // namespace twig
