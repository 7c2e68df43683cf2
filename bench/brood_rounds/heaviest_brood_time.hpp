#pragma once

// The mean time of one heaviest brood, drawn the given number of times after one drawing to warm
// up, in seconds. The brood grows from the benchmarks' long_on_screen genes (16 individuals at
// Iterations 10): either sixteen alike, as the benchmarks draw it, or the sixteen mutants that the
// program breeds from it, as a user sees it. The same code times it natively and in the page's
// WebAssembly, so that the browser test can set the two side by side, round by round.
extern "C" double HeaviestBroodSeconds(int mutants, int broods);
