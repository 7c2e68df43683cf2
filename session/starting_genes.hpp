#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "console/platform.hpp"
#include "formats/gene_set_file.hpp"

namespace twig {

// Starting genes given from outside the dialogue (the command line's --genes, the page's
// ?genes=), refused exactly where "Gene  n  Value ? " would refuse them, so that typing them can
// never be asked again. Throws UsageError.
GeneSet ParseStartingGenes(std::string_view text);

// Why the dialogue would refuse to take these genes, the line it shows, if it would.
std::optional<std::string_view> StartingGenesRefusal(const GeneSet& genes);

// The keys that type them through the ordinary dialogue, as a user would: y to the first
// question, then genes 1 to 8, each with RETURN. The dialogue asks for no gene 9, so a ninth gene
// given is not typed.
std::vector<Key> KeysOfStartingGenes(const GeneSet& genes);

}  // namespace twig
