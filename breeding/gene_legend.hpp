#pragma once

#include <array>
#include <string_view>

namespace twig {

// The legend of genes 1 to 8 as the gene set-up prints it, word for word; the manual page lists
// the genes from it too.
inline constexpr std::array<std::string_view, 8> kGeneLegend = {
    "1: # of offspring",
    "2: # of iterations in drawing",
    "3: branch length 1",
    "4: branch length 2",
    "5: branch length combination",
    "6: angle (degrees) of 1st branch from stem",
    "7: angle (degrees) of 2nd branch from 1st",
    "8: length of initial branch",
};

}  // namespace twig
