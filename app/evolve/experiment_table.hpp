#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/evolve/experiment_run.hpp"

namespace twig {

// The heading of an experiment's table, every line starting with #: the command line (without
// the thread count, which changes nothing in the results), the version, the date and the seed;
// then the column names. The date is SOURCE_DATE_EPOCH's when that is set, so that a table can be
// made again byte for byte.
std::string ExperimentTableHeading(std::span<const std::string_view> arguments, std::uint64_t seed);

// One line per generation of the run: run, strategy, generation, distance, individual (empty for
// a single-step draw, which has no parent), genes 1 to 9.
std::string ExperimentTableRows(const RunOutcome& outcome);

// The same command line without -j N, --jobs N and their joined forms.
std::string CommandLineWithoutThreads(std::span<const std::string_view> arguments);

}  // namespace twig
