/*
 * Turns the arguments of `twiglings evolve` into a finished experiment. The target and seed are
 * settled first, and the outputs are checked before ExperimentOutputs opens a file or makes a
 * folder, so that a refusal leaves nothing behind. RunInOrder then works through one task for each
 * pair of run and strategy, and each outcome goes to the outputs. The summary is printed after the
 * files are finished, so an exception from Finish leaves it unprinted.
 */
#include "app/evolve/evolve_command.hpp"

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/cli/command_line.hpp"
#include "app/evolve/evolve_arguments.hpp"
#include "app/evolve/experiment_outputs.hpp"
#include "app/evolve/ordered_runs.hpp"
#include "app/files/output_ending.hpp"
#include "app/files/output_file.hpp"
#include "app/files/output_is_input.hpp"
#include "console/screen.hpp"
#include "formats/picture_file.hpp"
#include "formats/quoted_input.hpp"
#include "platform/standard_output.hpp"
#include "session/exit_status.hpp"

namespace twig {

namespace {

// render's pictures have square pixels by default, each of the screen's 2 x 5 of them.
constexpr int kSquareAcross = 2;
constexpr int kSquareDown = 5;

// Brings a picture of 1280 x 1000 back to the screen's 640 x 200 by reading the top left pixel of
// each 2 x 5 block: screen pixel (3, 2) comes from picture pixel (6, 10). The other nine pixels of
// a block are not looked at. A picture of another size comes back unchanged, which lets TargetOf
// name its real size when it refuses it.
Bitmap InScreenPixels(const Bitmap& picture) {
  if (picture.Width() != kSquareAcross * Screen::kWidth ||
      picture.Height() != kSquareDown * Screen::kHeight) {
    return picture;
  }
  Bitmap screen(Screen::kWidth, Screen::kHeight);
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      if (picture.Pixel(kSquareAcross * x, kSquareDown * y)) {
        screen.Light(x, y);
      }
    }
  }
  return screen;
}

// Genes given with --target win over a picture. Without them target_picture must hold a path,
// since it is dereferenced untested. An unreadable picture and one of the wrong size both end as
// UsageError.
Target TargetOf(const EvolveArguments& given) {
  if (given.target) {
    return *given.target;
  }
  try {
    Bitmap picture = InScreenPixels(ReadPicture(*given.target_picture));
    if (picture.Width() != Screen::kWidth || picture.Height() != Screen::kHeight) {
      throw UsageError("target picture " + QuotedPath(*given.target_picture) + " is " +
                       std::to_string(picture.Width()) + " x " + std::to_string(picture.Height()) +
                       ", not 640 x 200 or 1280 x 1000");
    }
    return picture;
  } catch (const PictureReadError& error) {
    throw UsageError(std::string("target picture ") + error.what());
  }
}

// A record is never written over: the folder may hold the records of another experiment.
void CheckRecordFolder(const EvolveArguments& given) {
  const std::filesystem::path& folder = *given.records;
  std::error_code error;
  // A folder that does not exist yet can hold no records, so it is enough that it could be made.
  // ExperimentOutputs creates it later.
  if (!std::filesystem::exists(folder, error)) {
    CheckWritable(folder, "records folder");
    return;
  }
  if (!std::filesystem::is_directory(folder, error)) {
    throw UsageError("records folder " + QuotedPath(folder) + " is no folder");
  }
  for (int run = given.first_run; run < given.first_run + given.runs; ++run) {
    for (const Strategy strategy : given.strategies) {
      const std::filesystem::path record = RecordPath(folder, run, strategy);
      // symlink_status looks at the link itself, so a link whose target is gone still counts as an
      // existing record.
      if (std::filesystem::exists(std::filesystem::symlink_status(record, error))) {
        throw UsageError("record " + QuotedPath(record) + " exists already");
      }
    }
  }
  // One record's path is tried for the whole folder, since they all lie side by side in it.
  // front() needs at least one strategy.
  CheckWritable(RecordPath(folder, given.first_run, given.strategies.front()), "record");
}

// Two outputs of one name would leave only the last; the files need not exist yet.
void RefuseOutputsOfOneName(std::span<const RoleOfFile> outputs) {
  // Compares each pair once. weakly_canonical resolves links in the part of a path that exists and
  // tidies the rest, so two spellings of one file can be found equal before either is written.
  for (std::size_t first = 0; first < outputs.size(); ++first) {
    for (std::size_t second = first + 1; second < outputs.size(); ++second) {
      std::error_code error;
      if (std::filesystem::weakly_canonical(outputs[first].path, error) ==
          std::filesystem::weakly_canonical(outputs[second].path, error)) {
        throw UsageError(QuotedPath(outputs[second].path) + " is both the " +
                         std::string(outputs[first].role) + " and the " +
                         std::string(outputs[second].role));
      }
    }
  }
}

// Collects the outputs that are single files, so that they can be compared with the input and with
// one another. The records folder is not among them and has its own check.
void CheckOutputs(const EvolveArguments& given) {
  std::vector<RoleOfFile> outputs;
  for (const auto& [path, role] : {std::pair{given.csv, "table"}, std::pair{given.plot, "plot"},
                                   std::pair{given.broods, "broods file"}}) {
    if (path) {
      CheckWritable(*path, role);
      outputs.push_back({*path, role});
    }
  }
  // The plot's ending was checked with the arguments, since it chooses the format.
  for (const auto& [path, role] :
       {std::pair{given.csv, "table"}, std::pair{given.broods, "broods file"}}) {
    if (path) {
      CheckOutputEnding(*path, role, ".csv");
    }
  }
  std::vector<RoleOfFile> inputs;
  if (given.target_picture) {
    inputs.push_back({*given.target_picture, "target picture"});
  }
  RefuseOutputThatIsInput(inputs, outputs);
  RefuseOutputsOfOneName(outputs);
  if (given.records) {
    CheckRecordFolder(given);
  }
}

std::uint64_t SeedOf(const EvolveArguments& given) {
  if (given.seed) {
    return *given.seed;
  }
  // Each call without --seed draws afresh, so the command calls this once and hands plan.seed on
  // to the table's heading. Two draws fill the upper and lower 32 bits.
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32U) | device();
}

int ThreadsOf(const EvolveArguments& given) {
  if (given.threads > 0) {
    return given.threads;
  }
  // hardware_concurrency may return 0 when the number is not known; at least one thread is used
  // then.
  return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

}  // namespace

int RunEvolveCommand(std::span<const std::string_view> arguments) {
  const EvolveArguments given = ParseEvolveArguments(arguments);
  if (given.help) {
    WriteStandardOutput(EvolveHelpText(), false);
    return kNormalEnd;
  }
  const ExperimentPlan plan{TargetOf(given),           given.start,
                            given.generations,         SeedOf(given),
                            given.records.has_value(), given.broods.has_value()};
  CheckOutputs(given);
  const int strategies = static_cast<int>(given.strategies.size());
  ExperimentOutputs outputs(given, arguments, plan.seed);
  // The strategies of one run are neighbouring tasks. With two strategies and first_run 1, task 5
  // is run 1 + 5 / 2 = 3 with strategy 5 % 2 = 1, the second one given. The outcomes have to be
  // taken in this order, because it becomes the order of the rows in the files.
  RunInOrder(
      given.runs * strategies, ThreadsOf(given),
      [&](int task) {
        return RunExperimentRun(plan, given.first_run + task / strategies,
                                given.strategies[task % strategies]);
      },
      [&outputs](RunOutcome& outcome) { outputs.Take(outcome); });
  outputs.Finish();
  WriteStandardOutput(outputs.Summary().Text(), false);
  return kNormalEnd;
}

}  // namespace twig
