#pragma once

#include <cstdint>

// The heaviest brood grows from the benchmarks' long_on_screen genes (16 individuals at
// Iterations 10): either sixteen alike, as the benchmarks draw it, or the sixteen mutants that the
// program breeds from it, as a user sees it. The same code times it natively and in the page's
// WebAssembly, so that the browser test can set the two side by side, round by round.

// The mean time of one such brood, drawn the given number of times after a tenth of a second of
// drawing it to warm up, in seconds.
extern "C" double HeaviestBroodSeconds(int mutants, int broods);

// A digest of the brood's picture (64-bit FNV-1a of its packed pixels, folded to 32 bits), by
// which the two sides show that they drew the same brood.
extern "C" std::uint32_t HeaviestBroodPicture(int mutants);
