#pragma once

#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "console/integer.hpp"

namespace twig {

// One biomorph's genes 1 to 9, as a genes file, a lineage or a command line gives them.
using GeneSet = std::array<Integer, 9>;

// Text that is no gene set; the message names the genes and the problem.
class GeneSetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Eight or nine comma-separated 16-bit integers, blanks around them allowed; a ninth gene left out
// is 0. Iterations above 10 are refused, since no more levels fit the branch table. Throws
// GeneSetError.
GeneSet ParseGeneSet(std::string_view text);

// A genes file's text: one gene set per line; empty lines and lines starting with # are skipped.
// Throws GeneSetError naming the line.
std::vector<GeneSet> ParseGeneSets(std::string_view text);

}  // namespace twig
