#pragma once

#include "console/console.hpp"
#include "drawing/gene_table.hpp"

namespace twig {

// Reseeds from the clock, then steps one gene (of nine) of each of rows 1..n up or down by one,
// with the 0-to-2 rule after a step down and the upper clamps of genes 1 to 4.
void Mutate(Console& console, GeneTable& genes, Integer n);

}  // namespace twig
