#pragma once

#include <filesystem>

#include "app/files/output_file.hpp"
#include "app/run/session_lines.hpp"
#include "breeding/parent_choice_listener.hpp"

namespace twig {

// The lineage of a run as CSV, appended to the file: a header when the file is new or empty (or a
// pipe), then for every generation in which a parent was chosen its number (the broods drawn so
// far, as every history tool counts generations), the chosen individual and its genes 1 to 9.
// Each line is written at once and whole, so a run that is closed keeps its lineage and a full
// disk never leaves half a line; a file whose last line lacks its line break gets one before the
// first new line. After Back or Forward the file describes the session as it stands.
class LineageFile final : public ParentChoiceListener {
 public:
  // Throws UsageError when the file cannot be opened for appending.
  explicit LineageFile(const std::filesystem::path& path);
  // A file opened by Open, held from the start of the run, written from here.
  explicit LineageFile(OutputFile file);
  static OutputFile Open(const std::filesystem::path& path);

  // The session starts, perhaps again, to replay up to another moment.
  void StartingGenesSet(const GeneTable& genes) override;
  void BroodDrawn(const GeneTable& genes, Integer n) override;
  // Throws WriteError when the file no longer takes writing.
  void ParentChosen(Integer individual, const GeneTable& genes) override;
  // After the session, where it ended.
  void Finish() { lines_.End(); }

 private:
  SessionLines lines_;
  int generation_ = 0;
};

}  // namespace twig
