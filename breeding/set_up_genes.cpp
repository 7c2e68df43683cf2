/*
 * Puts the starting genes into row 1 of the table by dialogue. SetUpGenes branches on the answer
 * to the first question: Y leads to EnterGenes, everything else to DefaultOrRandomGenes, which
 * reuses the same answer string for its own question, so the first reply is overwritten there.
 * Both paths end at the closing notice.
 */
#include "breeding/set_up_genes.hpp"

#include <array>
#include <string_view>

#include "breeding/gene_legend.hpp"
#include "breeding/typed_gene_refusal.hpp"
#include "console/answer_is.hpp"

namespace twig {

namespace {

// The random selection of each gene: Floor(Rnd × M) + A.
struct RandomRange {
  // With m 16 and a 1, a draw of 0.5 gives Floor(8) + 1 = 9; for draws from 0 to just below 1 the
  // gene lies between a and a + m - 1, here 1 to 16.
  int m;
  int a;
};
constexpr std::array<RandomRange, 8> kRandomRanges = {
    {{16, 1}, {8, 0}, {8, 1}, {8, 1}, {2, 1}, {360, 1}, {360, 1}, {50, 1}}};

void PrintNotice(Console& console) {
  console.PrintText("", true);
  console.PrintText("To end at any point, just press RETURN on it's own to the", true);
  console.PrintText("'Which biomorph do you want ?' prompt.", true);
  console.PrintText("", true);
}

void RandomGenes(Console& console, GeneTable& genes) {
  console.RandomizeFromClock();
  for (Integer gene = 1; gene <= 8; ++gene) {
    console.BreakCheck();
    const RandomRange range = kRandomRanges[static_cast<std::size_t>(gene.Value() - 1)];
    const Real draw = console.Random().Rnd();
    genes.Set(1, gene, RoundToInteger(Floor(draw * range.m) + range.a));
  }
  for (Integer gene = 1; gene <= 8; ++gene) {
    console.BreakCheck();
    console.PrintInteger(gene);
    console.PrintText(": ");
    console.PrintInteger(genes.Get(1, gene), true);
  }
}

void DefaultGenes(Console& console, GeneTable& genes) {
  for (Integer gene = 1; gene <= 8; ++gene) {
    genes.Set(1, gene, kDefaultGenes[static_cast<std::size_t>(gene.Value() - 1)]);
  }
  console.PrintText("Default values used", true);
}

}  // namespace

void SetUpGenes(Console& console, GeneTable& genes, std::string& answer) {
  console.ClearScreen();
  console.EnterGraphicsMode();
  if (AnswerIs(answer, "Y")) {
    console.PrintText("The genes control biomorph phenotypes as follows:", true);
    console.PrintText("", true);
    for (const std::string_view line : kGeneLegend) {
      console.PrintText(line, true);
    }
    console.PrintText("", true);
    EnterGenes(console, genes);
  } else {
    DefaultOrRandomGenes(console, genes, answer);
  }
  PrintNotice(console);
}

void EnterGenes(Console& console, GeneTable& genes) {
  for (Integer gene = 1; gene <= 8; ++gene) {
    // A refused value prints its reason and the same gene is asked for again; only an accepted one
    // is stored and leaves the loop.
    for (;;) {
      console.BreakCheck();
      console.PrintText("Gene ");
      console.PrintInteger(gene);
      const Integer value = console.PromptInteger(" Value ");
      const auto refusal = TypedGeneRefusal(gene, value);
      if (!refusal) {
        genes.Set(1, gene, value);
        break;
      }
      console.PrintText(*refusal, true);
    }
  }
}

void DefaultOrRandomGenes(Console& console, GeneTable& genes, std::string& answer) {
  console.PrintText("The default initial values are:", true);
  // This text is separate from kDefaultGenes, which is what DefaultGenes stores; change one and
  // the other must follow.
  console.PrintText("6,2,8,1,2,135,90,10", true);
  console.PrintText("", true);
  answer = console.PromptLine("Do you want these or a random selection ");
  // Any answer that does not begin with R takes the defaults.
  if (AnswerIs(answer, "R")) {
    RandomGenes(console, genes);
  } else {
    DefaultGenes(console, genes);
  }
}

}  // namespace twig
