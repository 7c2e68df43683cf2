#pragma once

namespace twig::bench {

// Every ratio the project keeps an eye on, each measured with its two sides interleaved: the
// heaviest broods against their pixel floors and against the brood as drawn before, and DrawLine
// against the floors and the peers on random lines and on the lines of two heavy broods. Prints
// one table, judging each target on the median.
void PrintRatioFigures();

}  // namespace twig::bench
