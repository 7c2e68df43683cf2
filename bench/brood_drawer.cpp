/*
 * Draws one fixed brood on demand, entering graphics mode once in the constructor so that repeated
 * draws don't include it.
 */
#include "bench/brood_drawer.hpp"

#include "drawing/draw_brood.hpp"

namespace twig::bench {

namespace {

constexpr Integer kBroodSize{16};

}  // namespace

BroodDrawer::BroodDrawer(const GeneTable& genes) : genes_(genes), console_(platform_) {
  console_.EnterGraphicsMode();
}

const Screen& BroodDrawer::Draw() {
  DrawBrood(console_, table_, genes_, kBroodSize);
  return console_.GetScreen();
}

}  // namespace twig::bench
