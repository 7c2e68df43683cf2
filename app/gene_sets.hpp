#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "drawing/gene_table.hpp"
#include "formats/gene_set.hpp"

namespace twig {

// The gene sets as rows 1, 2, ... of a gene table, the rest of it 0.
GeneTable TableOf(const std::vector<GeneSet>& gene_sets);

// One gene set per line; empty lines and lines starting with # are skipped. Throws UsageError
// naming the file and the line.
std::vector<GeneSet> ReadGeneSetsFile(const std::filesystem::path& path);

// A gene set given on the command line, read by `parse`; what it refuses is a usage error.
GeneSet GeneSetArgument(std::string_view text,
                        GeneSet (*parse)(std::string_view text) = ParseGeneSet);

}  // namespace twig
