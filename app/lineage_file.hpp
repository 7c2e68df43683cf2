#pragma once

#include <filesystem>
#include <fstream>

#include "breeding/parent_choice_listener.hpp"

namespace twig {

// The lineage of a run as CSV, appended to the file: a header when the file is new or empty, then
// for every generation in which a parent was chosen its number (from 1), the chosen individual and
// its genes 1 to 9. Each line is flushed at once, so a run that is closed keeps its lineage.
class LineageFile final : public ParentChoiceListener {
 public:
  // Throws UsageError when the file cannot be opened for appending.
  explicit LineageFile(const std::filesystem::path& path);

  // Throws std::runtime_error when the file no longer takes writing.
  void ParentChosen(Integer individual, const GeneTable& genes) override;

 private:
  void WriteLine(const std::string& line);

  std::ofstream file_;
  int generation_ = 0;
};

}  // namespace twig
