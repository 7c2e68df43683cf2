#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/brood_rounds/heaviest_brood_time.hpp"

// brood_rounds alike|mutants BROODS: prints the mean seconds of one heaviest brood over BROODS
// drawings, and the digest of its picture in hexadecimal.
int main(int argc, char** argv) {
  const bool known_kind =
      argc == 3 && (std::strcmp(argv[1], "alike") == 0 || std::strcmp(argv[1], "mutants") == 0);
  const int broods = known_kind ? std::atoi(argv[2]) : 0;
  if (broods <= 0) {
    std::fputs("usage: brood_rounds alike|mutants BROODS (a positive count)\n", stderr);
    return 2;
  }
  const int mutants = std::strcmp(argv[1], "mutants") == 0 ? 1 : 0;
  std::printf("%.9f %08x\n", HeaviestBroodSeconds(mutants, broods),
              static_cast<unsigned>(HeaviestBroodPicture(mutants)));
  return 0;
}
