/*
 * Turns the breeding events of a session into CSV lines, numbering each by the broods drawn since
 * the starting genes were set.
 */
#include "app/run/lineage_file.hpp"

#include <utility>

#include "formats/lineage_csv.hpp"

namespace twig {

OutputFile LineageFile::Open(const std::filesystem::path& path) {
  return {path, OutputFile::Start::AfterWhatIsThere, "lineage file"};
}

LineageFile::LineageFile(const std::filesystem::path& path) : LineageFile(Open(path)) {}

LineageFile::LineageFile(OutputFile file) : lines_(std::move(file), kLineageHeader) {}

void LineageFile::StartingGenesSet(const GeneTable& /*genes*/) {
  // Counting from 0 again gives a replay the same numbers, so its lines can match those already
  // written.
  generation_ = 0;
  lines_.StartAgain();
}

void LineageFile::BroodDrawn(const GeneTable& /*genes*/, Integer /*n*/) { ++generation_; }

void LineageFile::ParentChosen(Integer individual, const GeneTable& genes) {
  GeneSet chosen{};
  for (Integer gene = 1; gene <= GeneTable::kColumns; ++gene) {
    // Genes count from 1, the array from 0.
    chosen[static_cast<std::size_t>(gene.Value() - 1)] = genes.Get(individual, gene);
  }
  lines_.Write(LineageLine(generation_, individual.Value(), chosen));
}

}  // namespace twig
