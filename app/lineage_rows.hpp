#pragma once

#include <filesystem>
#include <vector>

#include "app/gene_sets.hpp"

namespace twig {

// One line of a lineage file that --lineage wrote: a generation and the parent chosen in it.
struct LineageRow {
  int line = 0;  // in the file, from 1
  int generation = 0;
  GeneSet genes;
};

// The rows after the header, at most kMostGenerations. Throws UsageError naming the file and
// the line that cannot be read.
std::vector<LineageRow> ReadLineageRows(const std::filesystem::path& path);

}  // namespace twig
