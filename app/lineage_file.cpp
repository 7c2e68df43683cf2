/*
 * Appends a CSV row for each chosen parent, under a header written only when the file holds
 * nothing. BroodDrawn advances the generation that ParentChosen writes, so a brood must be
 * reported before its parent.
 */
#include "app/lineage_file.hpp"

#include <string>

namespace twig {

LineageFile::LineageFile(const std::filesystem::path& path)
    : file_(path, OutputFile::Start::AfterWhatIsThere, "lineage file") {
  // Ends an unfinished last line, so that the next row does not run into it.
  if (file_.EndsMidLine()) {
    file_.Write("\n");
  }
  if (file_.HoldsNothing()) {
    WriteLine("generation,individual,gene1,gene2,gene3,gene4,gene5,gene6,gene7,gene8,gene9");
  }
}

void LineageFile::BroodDrawn(const GeneTable& /*genes*/, Integer /*n*/) { ++generation_; }

void LineageFile::ParentChosen(Integer individual, const GeneTable& genes) {
  std::string line = std::to_string(generation_) + "," + std::to_string(individual.Value());
  for (Integer gene = 1; gene <= GeneTable::kColumns; ++gene) {
    line += "," + std::to_string(genes.Get(individual, gene).Value());
  }
  WriteLine(line);
}

void LineageFile::WriteLine(const std::string& line) { file_.Write(line + '\n'); }

}  // namespace twig
