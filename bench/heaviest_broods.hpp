#pragma once

#include <array>

#include "drawing/gene_table.hpp"

namespace twig::bench {

// Genes 1 to 9 of every individual of a brood.
using GeneSet = std::array<int, 9>;

// A brood of 16 identical individuals.
GeneTable BroodOf(const GeneSet& genes);

// The sixteen mutants the program breeds from a parent of these genes. The clock stands still, so
// they are always the same.
GeneTable MutantsOf(const GeneSet& genes);

struct NamedGeneSet {
  const char* name;
  GeneSet genes;
};

// The heaviest legal broods: 16 individuals at Iterations 10. Branch lengths 1 + 1, 8 + 8 and
// 8 × 8, the longest; the angles 135 and 90 spread a tree out, while 0 and 20 (close to half a
// turn) fold it back on itself, so that its lines pile up in a few columns.
inline constexpr std::array<NamedGeneSet, 5> kHeaviestBroods = {{
    {"short_on_screen", {16, 10, 1, 1, 2, 135, 90, 10, 0}},
    {"long_on_screen", {16, 10, 8, 8, 2, 135, 90, 10, 0}},
    {"longest_off_screen", {16, 10, 8, 8, 1, 135, 90, 10, 0}},
    {"folded_into_columns", {16, 10, 8, 8, 2, 0, 20, 10, 0}},
    {"longest_folded", {16, 10, 8, 8, 1, 0, 20, 60, 0}},
}};

}  // namespace twig::bench
