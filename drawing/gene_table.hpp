#pragma once

#include <array>

#include "console/checked_table.hpp"

namespace twig {

// The genes of every individual: 16 rows (individuals) × 9 genes. Breeding changes it and drawing
// reads it; it sits with the lower of the two so that dependencies point one way.
using GeneTable = CheckedTable<16, 9>;

// Gene numbers by role. Gene 9 has no meaning: only mutation changes it.
struct Gene {
  static constexpr Integer OffspringCount{1};
  static constexpr Integer Iterations{2};
  static constexpr Integer BranchLength1{3};
  static constexpr Integer BranchLength2{4};
  static constexpr Integer LengthCombination{5};
  static constexpr Integer FirstAngle{6};
  static constexpr Integer SecondAngle{7};
  static constexpr Integer StemLength{8};
  static constexpr Integer Hidden{9};
};

inline constexpr std::array<int, 8> kDefaultGenes = {6, 2, 8, 1, 2, 135, 90, 10};

}  // namespace twig
