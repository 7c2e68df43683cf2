#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "app/evolve/arrival_summary.hpp"
#include "app/evolve/evolve_arguments.hpp"
#include "app/evolve/experiment_plot.hpp"
#include "app/evolve/experiment_run.hpp"
#include "app/evolve/progress_line.hpp"
#include "formats/whole_file_writer.hpp"

namespace twig {

// Where --records puts a run's record.
std::filesystem::path RecordPath(const std::filesystem::path& folder, int run, Strategy strategy);

// What an experiment writes, taken run by run in the runs' order once every argument has been
// checked. The table and the brood rows go to their temporaries as each run is taken, and the
// plot keeps only its aggregates, so that what is held stays the same however many runs there
// are; Finish puts the files in place. Throws WriteError.
class ExperimentOutputs {
 public:
  // `arguments` and `seed` go into the table's heading.
  ExperimentOutputs(const EvolveArguments& given, std::span<const std::string_view> arguments,
                    std::uint64_t seed);

  void Take(const RunOutcome& outcome);
  void Finish();

  const ArrivalSummary& Summary() const { return summary_; }

 private:
  const EvolveArguments& given_;
  ProgressLine progress_;
  std::optional<WholeFileWriter> table_;
  std::optional<WholeFileWriter> broods_;
  std::optional<ExperimentPlot> plot_;
  ArrivalSummary summary_;
};

}  // namespace twig
