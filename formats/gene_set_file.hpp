#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/integer.hpp"

namespace twig {

// One biomorph's genes 1 to 9, as given to the picture tool.
using GeneSet = std::array<Integer, 9>;

// Eight or nine comma-separated 16-bit integers, blanks around them allowed; a ninth gene left out
// is 0. Iterations above 10 are refused, since no more levels fit the branch table. Throws
// UsageError naming the genes and the problem.
GeneSet ParseGeneSet(std::string_view text);

// A genes file's text: one gene set per line; empty lines and lines starting with # are skipped.
// Throws UsageError naming the file (`file`, as "genes file 'x'") and the line.
std::vector<GeneSet> ParseGeneSets(std::string_view text, const std::string& file);

}  // namespace twig
