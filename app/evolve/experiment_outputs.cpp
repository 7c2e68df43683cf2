/*
 * Spreads each run's outcome over the outputs that were asked for; an optional member left empty
 * stands for an output not wanted. The constructor opens the files and writes their headings, Take
 * adds one outcome at a time, and Finish must follow the last Take. The arguments are held by
 * reference and must outlive the object.
 */
#include "app/evolve/experiment_outputs.hpp"

#include <string>

#include "app/evolve/experiment_table.hpp"
#include "app/run/brood_rows.hpp"
#include "formats/whole_file.hpp"

namespace twig {

namespace {

// Prefixes each of the run's brood rows with the run and its strategy.
std::string BroodRowsOfRun(const RunOutcome& outcome) {
  const std::string prefix =
      std::to_string(outcome.run) + "," + std::string(StrategyName(outcome.strategy)) + ",";
  std::string rows;
  // Each row must end in a newline, as RunOneSession writes them, because the search for it moves
  // the loop on. For "a\nb\n" the pieces are 0 to 2 and 2 to 4. A run without broods gives no
  // rows.
  for (std::size_t start = 0; start < outcome.broods.size();) {
    const std::size_t end = outcome.broods.find('\n', start) + 1;
    rows += prefix + outcome.broods.substr(start, end - start);
    start = end;
  }
  return rows;
}

}  // namespace

// Run 3 of single-step becomes "3-single-step.keys". CheckRecordFolder asks for the same names, so
// a change here keeps the check and the writing together.
std::filesystem::path RecordPath(const std::filesystem::path& folder, int run, Strategy strategy) {
  return folder / (std::to_string(run) + "-" + std::string(StrategyName(strategy)) + ".keys");
}

ExperimentOutputs::ExperimentOutputs(const EvolveArguments& given,
                                     std::span<const std::string_view> arguments,
                                     std::uint64_t seed)
    : given_(given),
      progress_(given.runs * static_cast<int>(given.strategies.size())),
      summary_(given.strategies) {
  if (given.csv) {
    table_.emplace(*given.csv, "table");
    table_->Write(ExperimentTableHeading(arguments, seed));
  }
  if (given.broods) {
    broods_.emplace(*given.broods, "broods file");
    broods_->Write("run,strategy," + std::string(BroodRows::kHeader) + "\n");
  }
  if (given.plot) {
    plot_.emplace(given.strategies, given.generations);
  }
  if (given.records) {
    // A folder that is there already is no error, but only the last level is made: its parent must
    // exist.
    std::filesystem::create_directory(*given.records);
  }
}

void ExperimentOutputs::Take(const RunOutcome& outcome) {
  if (table_) {
    table_->Write(ExperimentTableRows(outcome));
  }
  if (broods_) {
    broods_->Write(BroodRowsOfRun(outcome));
  }
  if (plot_) {
    plot_->Add(outcome);
  }
  if (given_.records) {
    WriteWholeFile(RecordPath(*given_.records, outcome.run, outcome.strategy), outcome.record,
                   "record");
  }
  summary_.Add(outcome);
  // Counted last, so a run whose writing threw is not shown as done. One step is one strategy of
  // one run, as in the total given to progress_.
  progress_.RunDone();
}

void ExperimentOutputs::Finish() {
  progress_.End();
  if (table_) {
    table_->Finish();
  }
  if (broods_) {
    broods_->Finish();
  }
  // The plot can be drawn only now, since its percentiles and scales depend on all runs.
  if (plot_) {
    plot_->Write(*given_.plot);
  }
}

}  // namespace twig
