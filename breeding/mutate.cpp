/*
 * Gives each individual of a brood one random single-step change, then pulls back genes that
 * stepped past their upper limit.
 */
#include "breeding/mutate.hpp"

#include <array>

namespace twig {

namespace {

// A gene equal to `above` after the step becomes `limit`.
struct Clamp {
  Integer gene;
  Integer above;
  Integer limit;
};
constexpr std::array<Clamp, 4> kClamps = {{
    {Gene::OffspringCount, 17, 16},
    {Gene::Iterations, 11, 10},
    {Gene::BranchLength1, 9, 8},
    {Gene::BranchLength2, 9, 8},
}};

void StepOneGene(Console& console, GeneTable& genes, Integer individual) {
  RandomGenerator& random = console.Random();
  // Rnd lies in [0, 1), so this gives 1 to 9: a draw of 0.5 makes Floor(4.5) + 1 = 5.
  const Integer gene = RoundToInteger(Floor(Real{random.Rnd()} * 9) + 1);
  if (random.Rnd() < 0.5f) {
    genes.Set(individual, gene, genes.Get(individual, gene) - 1);
    // A gene at 1 steps down to 0 and lands on 2, while one already at 0 goes to -1 and stays
    // there.
    if (genes.Get(individual, gene) == 0) {
      genes.Set(individual, gene, 2);
    }
  } else {
    genes.Set(individual, gene, genes.Get(individual, gene) + 1);
  }
}

}  // namespace

void Mutate(Console& console, GeneTable& genes, Integer n) {
  console.RandomizeFromClock();
  for (Integer individual = 1; individual <= n; ++individual) {
    console.BreakCheck();
    StepOneGene(console, genes, individual);
    for (const Clamp& clamp : kClamps) {
      if (genes.Get(individual, clamp.gene) == clamp.above) {
        genes.Set(individual, clamp.gene, clamp.limit);
      }
    }
  }
}

}  // namespace twig
