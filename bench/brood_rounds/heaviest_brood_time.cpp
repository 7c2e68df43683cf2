#include "bench/brood_rounds/heaviest_brood_time.hpp"

#include <chrono>

#include "bench/brood_drawer.hpp"
#include "bench/heaviest_broods.hpp"

namespace twig::bench {
namespace {

GeneTable HeaviestBroodGenes(bool mutants) {
  return mutants ? MutantsOf(kHeaviestBroods[1].genes) : BroodOf(kHeaviestBroods[1].genes);
}

}  // namespace
}  // namespace twig::bench

extern "C" double HeaviestBroodSeconds(int mutants, int broods) {
  // A processor that was idle runs slowly for some milliseconds once work arrives, which a fresh
  // process or a woken worker would otherwise pay inside the timing.
  constexpr std::chrono::milliseconds kWarmUp{100};
  twig::bench::BroodDrawer brood(twig::bench::HeaviestBroodGenes(mutants != 0));
  const auto warming = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - warming < kWarmUp) {
    brood.Draw();
  }
  const auto start = std::chrono::steady_clock::now();
  for (int drawn = 0; drawn < broods; ++drawn) {
    brood.Draw();
  }
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  return taken.count() / broods;
}

extern "C" std::uint32_t HeaviestBroodPicture(int mutants) {
  twig::bench::BroodDrawer brood(twig::bench::HeaviestBroodGenes(mutants != 0));
  const twig::Screen& screen = brood.Draw();
  std::uint64_t digest = 0xcbf29ce484222325U;
  for (int y = 0; y < twig::Screen::kHeight; ++y) {
    for (int byte = 0; byte < twig::Screen::kBytesPerRow; ++byte) {
      digest = (digest ^ screen.PixelRow(y)[byte]) * 0x100000001b3U;
    }
  }
  return static_cast<std::uint32_t>(digest ^ (digest >> 32U));
}
