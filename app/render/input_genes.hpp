#pragma once

#include <filesystem>
#include <vector>

#include "drawing/gene_table.hpp"
#include "formats/gene_set_file.hpp"
#include "formats/lineage_csv.hpp"

namespace twig {

// The gene sets of a genes file. Throws UsageError naming the file and the line.
std::vector<GeneSet> ReadGeneSetsFile(const std::filesystem::path& path);

// The rows of a lineage file that --lineage wrote, at most kMostGenerations. Throws UsageError
// naming the file and the line that cannot be read.
std::vector<LineageRow> ReadLineageRows(const std::filesystem::path& path);

}  // namespace twig
