#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bench/brood_rounds/heaviest_brood_time.hpp"

// brood_rounds alike|mutants BROODS: prints the mean seconds of one heaviest brood over BROODS
// drawings, and the digest of its picture in hexadecimal.
int main(int argc, char** argv) {
  const std::string_view kind = argc == 3 ? argv[1] : "";
  const int broods = argc == 3 ? std::atoi(argv[2]) : 0;
  if ((kind != "alike" && kind != "mutants") || broods <= 0) {
    std::fputs("usage: brood_rounds alike|mutants BROODS (a positive count)\n", stderr);
    return 2;
  }
  const int mutants = kind == "mutants" ? 1 : 0;
  std::printf("%.9f %08x\n", HeaviestBroodSeconds(mutants, broods),
              static_cast<unsigned>(HeaviestBroodPicture(mutants)));
  return 0;
}
