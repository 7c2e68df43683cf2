#pragma once

#include <filesystem>

#include "app/run/brood_rows.hpp"
#include "app/run/session_lines.hpp"

namespace twig {

// --broods FILE.csv: every individual of every generation, appended to the file as the lineage
// is, under a header when the file is new or empty. Each line is written whole, at once. After
// Back or Forward the file describes the session as it stands.
class BroodsFile final : public ParentChoiceListener {
 public:
  // Throws UsageError when the file cannot be opened for appending.
  explicit BroodsFile(const std::filesystem::path& path);

  // The session starts, perhaps again, to replay up to another moment.
  void StartingGenesSet(const GeneTable& genes) override {
    rows_.StartingGenesSet(genes);
    lines_.StartAgain();
  }
  void BroodDrawn(const GeneTable& genes, Integer n) override { rows_.BroodDrawn(genes, n); }
  // Throws WriteError when the file no longer takes writing.
  void ParentChosen(Integer individual, const GeneTable& genes) override {
    rows_.ParentChosen(individual, genes);
  }
  // After the session: the brood at which it ended.
  void Finish() {
    rows_.Finish();
    lines_.End();
  }

 private:
  SessionLines lines_;
  BroodRows rows_;
};

}  // namespace twig
