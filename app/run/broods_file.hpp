#pragma once

#include <filesystem>

#include "app/files/output_file.hpp"
#include "app/run/brood_rows.hpp"

namespace twig {

// --broods FILE.csv: every individual of every generation, appended to the file as the lineage
// is, under a header when the file is new or empty. Each line is written whole, at once.
class BroodsFile final : public ParentChoiceListener {
 public:
  // Throws UsageError when the file cannot be opened for appending.
  explicit BroodsFile(const std::filesystem::path& path);

  void BroodDrawn(const GeneTable& genes, Integer n) override { rows_.BroodDrawn(genes, n); }
  // Throws WriteError when the file no longer takes writing.
  void ParentChosen(Integer individual, const GeneTable& genes) override {
    rows_.ParentChosen(individual, genes);
  }
  // After the session: the brood at which it ended.
  void Finish() { rows_.Finish(); }

 private:
  OutputFile file_;
  BroodRows rows_;
};

}  // namespace twig
