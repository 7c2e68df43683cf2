#include "app/run/lineage_file.hpp"

#include <string>
#include <utility>

#include "formats/lineage_csv.hpp"

namespace twig {

OutputFile LineageFile::Open(const std::filesystem::path& path) {
  return {path, OutputFile::Start::AfterWhatIsThere, "lineage file"};
}

LineageFile::LineageFile(const std::filesystem::path& path) : LineageFile(Open(path)) {}

LineageFile::LineageFile(OutputFile file) : file_(std::move(file)) {
  if (file_.EndsMidLine()) {
    file_.Write("\n");
  }
  if (file_.HoldsNothing()) {
    WriteLine(std::string(kLineageHeader));
  }
}

void LineageFile::BroodDrawn(const GeneTable& /*genes*/, Integer /*n*/) { ++generation_; }

void LineageFile::ParentChosen(Integer individual, const GeneTable& genes) {
  GeneSet chosen{};
  for (Integer gene = 1; gene <= GeneTable::kColumns; ++gene) {
    chosen[static_cast<std::size_t>(gene.Value() - 1)] = genes.Get(individual, gene);
  }
  WriteLine(LineageLine(generation_, individual.Value(), chosen));
}

void LineageFile::WriteLine(const std::string& line) { file_.Write(line + '\n'); }

}  // namespace twig
