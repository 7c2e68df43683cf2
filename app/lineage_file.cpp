#include "app/lineage_file.hpp"

#include <stdexcept>
#include <string>

#include "app/output_file.hpp"

namespace twig {

LineageFile::LineageFile(const std::filesystem::path& path)
    : file_(OpenOutputFile(path, std::ios::app, "lineage file")) {
  file_.seekp(0, std::ios::end);
  if (file_.tellp() == 0) {
    WriteLine("generation,individual,gene1,gene2,gene3,gene4,gene5,gene6,gene7,gene8,gene9");
  }
}

void LineageFile::ParentChosen(Integer individual, const GeneTable& genes) {
  std::string line = std::to_string(++generation_) + "," + std::to_string(individual.Value());
  for (Integer gene = 1; gene <= GeneTable::kColumns; ++gene) {
    line += "," + std::to_string(genes.Get(individual, gene).Value());
  }
  WriteLine(line);
}

void LineageFile::WriteLine(const std::string& line) {
  file_ << line << '\n';
  file_.flush();
  if (!file_) {
    throw std::runtime_error("cannot write the lineage file any more");
  }
}

}  // namespace twig
