#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "console/integer.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// One biomorph's genes 1 to 9, as given to the picture tool.
using GeneSet = std::array<Integer, 9>;

// Eight or nine comma-separated 16-bit integers, blanks around them allowed; a ninth gene left out
// is 0. Iterations above 10 are refused, since no more levels fit the branch table. Throws
// UsageError naming the genes and the problem.
GeneSet ParseGeneSet(std::string_view text);

// The gene sets as rows 1, 2, ... of a gene table, the rest of it 0.
GeneTable TableOf(const std::vector<GeneSet>& gene_sets);

// One gene set per line; empty lines and lines starting with # are skipped. Throws UsageError
// naming the file and the line.
std::vector<GeneSet> ReadGeneSetsFile(const std::filesystem::path& path);

}  // namespace twig
