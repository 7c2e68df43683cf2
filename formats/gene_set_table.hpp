#pragma once

#include <vector>

#include "drawing/gene_table.hpp"
#include "formats/gene_set_file.hpp"

namespace twig {

// The gene sets as rows 1, 2, ... of a gene table, the rest of it 0.
GeneTable TableOf(const std::vector<GeneSet>& gene_sets);

}  // namespace twig
