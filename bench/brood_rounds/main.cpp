#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/brood_rounds/heaviest_brood_time.hpp"

// brood_rounds alike|mutants BROODS: prints the mean seconds of one heaviest brood over BROODS
// drawings.
int main(int argc, char** argv) {
  const bool known_kind =
      argc == 3 && (std::strcmp(argv[1], "alike") == 0 || std::strcmp(argv[1], "mutants") == 0);
  const int broods = known_kind ? std::atoi(argv[2]) : 0;
  if (broods <= 0) {
    std::fputs("usage: brood_rounds alike|mutants BROODS (a positive count)\n", stderr);
    return 2;
  }
  std::printf("%.9f\n", HeaviestBroodSeconds(std::strcmp(argv[1], "mutants") == 0, broods));
  return 0;
}
