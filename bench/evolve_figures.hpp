#pragma once

namespace twig::bench {

// The costs of `twiglings evolve`: a generation bred by the automatic chooser against the same
// generation typed by a script, the runs per second on 8 threads against 1, and the memory an
// experiment with every output holds as its number of runs grows. Prints one table.
void PrintEvolveFigures();

}  // namespace twig::bench
