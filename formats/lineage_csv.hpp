#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/gene_set_file.hpp"

namespace twig {

// The lineage file's first line.
inline constexpr std::string_view kLineageHeader =
    "generation,individual,gene1,gene2,gene3,gene4,gene5,gene6,gene7,gene8,gene9";

// One line of a lineage file: a generation and the parent chosen in it.
struct LineageRow {
  int line = 0;  // in the file, from 1
  int generation = 0;
  GeneSet genes;
};

// The line for the parent `individual` with these genes 1 to 9, chosen in `generation`, without
// its line break.
std::string LineageLine(int generation, int individual, const GeneSet& genes);

// A lineage file's text: the rows after the header, at most `most_rows`. Throws UsageError naming
// the file (`file`, as "lineage file 'x'") and the line that cannot be read.
std::vector<LineageRow> ParseLineageRows(std::string_view text, const std::string& file,
                                         std::size_t most_rows);

}  // namespace twig
