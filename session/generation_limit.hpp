#pragma once

#include <cstddef>

namespace twig {

// The most generations the history tools take in: more than any session played by hand, and a
// bound on the memory and the pictures of a record or lineage made up to be endless.
inline constexpr std::size_t kMostGenerations = 5000;

}  // namespace twig
