#include "bench/brood_rounds/heaviest_brood_time.hpp"

#include <chrono>

#include "bench/gene_sets.hpp"
#include "breeding/fill_brood.hpp"
#include "breeding/mutate.hpp"
#include "console/console.hpp"
#include "drawing/draw_brood.hpp"
#include "platform/null_platform.hpp"

extern "C" double HeaviestBroodSeconds(int mutants, int broods) {
  using twig::Integer;
  constexpr Integer kBroodSize{16};
  twig::GeneTable genes = twig::bench::BroodOf(twig::bench::kHeaviestBroods[1].genes);
  twig::NullPlatform platform;  // its clock stands at midnight, so the mutants are always the same
  twig::Console console(platform);
  if (mutants != 0) {
    twig::FillBrood(genes);
    twig::Mutate(console, genes, kBroodSize);
  }
  console.EnterGraphicsMode();
  twig::BranchTable table;
  twig::DrawBrood(console, table, genes, kBroodSize);
  const auto start = std::chrono::steady_clock::now();
  for (int brood = 0; brood < broods; ++brood) {
    twig::DrawBrood(console, table, genes, kBroodSize);
  }
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  return taken.count() / broods;
}
