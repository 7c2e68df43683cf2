/*
 * Checks the steps of breeding on a gene table: setting up row 1, filling the brood from it,
 * mutating the brood and copying a chosen parent back. Each step changes the table in place, so
 * the tests prepare one, run a single step and read rows back as plain arrays. Steps that talk to
 * the user run on a ConsoleHarness, which feeds typed lines and lets the test read the screen
 * afterwards.
 */
#include <gtest/gtest.h>

#include "breeding/choose_parent.hpp"
#include "breeding/fill_brood.hpp"
#include "breeding/mutate.hpp"
#include "breeding/set_up_genes.hpp"
#include "support/console_harness.hpp"

namespace twig {
namespace {

using testing::ConsoleHarness;

// Gene 9 is not set, nor are the rows past the requested count. They keep a new table's zeros,
// which lets a test see whether a step wrote outside its brood.
GeneTable DefaultBrood(int rows) {
  GeneTable genes;
  for (int row = 1; row <= rows; ++row) {
    for (int gene = 1; gene <= 8; ++gene) {
      genes.Set(row, gene, kDefaultGenes[static_cast<std::size_t>(gene - 1)]);
    }
  }
  return genes;
}

// Genes count from 1 and array places from 0, so gene 9 lands in the last place, values[8].
std::array<int, 9> Row(const GeneTable& genes, int row) {
  std::array<int, 9> values{};
  for (int gene = 1; gene <= 9; ++gene) {
    values[static_cast<std::size_t>(gene - 1)] = genes.Get(row, gene).Value();
  }
  return values;
}

TEST(MutateTest, WorkedExampleFromAFreshGeneratorAtNoon) {
  ConsoleHarness harness;  // its clock reads 12:00:00.00
  GeneTable genes = DefaultBrood(6);
  Mutate(harness.console, genes, 6);
  using R = std::array<int, 9>;
  // Each row differs from the defaults {6, 2, 8, 1, 2, 135, 90, 10, 0} by one step in one gene.
  // Row 1 has gene 5 raised from 2 to 3, row 4 has gene 3 lowered from 8 to 7, and row 7, past the
  // count of 6, stays zero.
  EXPECT_EQ(Row(genes, 1), (R{6, 2, 8, 1, 3, 135, 90, 10, 0}));
  EXPECT_EQ(Row(genes, 2), (R{5, 2, 8, 1, 2, 135, 90, 10, 0}));
  EXPECT_EQ(Row(genes, 3), (R{5, 2, 8, 1, 2, 135, 90, 10, 0}));
  EXPECT_EQ(Row(genes, 4), (R{6, 2, 7, 1, 2, 135, 90, 10, 0}));
  EXPECT_EQ(Row(genes, 5), (R{6, 2, 8, 2, 2, 135, 90, 10, 0}));
  EXPECT_EQ(Row(genes, 6), (R{6, 1, 8, 1, 2, 135, 90, 10, 0}));
  EXPECT_EQ(Row(genes, 7), (R{}));
}

TEST(MutateTest, StepsAndClampsFollowTheirRules) {
  // Whatever the draw, every row changes by one step in one gene, with the clamps applied.
  for (int second = 0; second < 60; ++second) {
    ConsoleHarness harness;
    harness.console.Random().SetState(static_cast<std::uint32_t>(second) * 7919u);
    GeneTable genes;
    for (int row = 1; row <= 16; ++row) {
      for (int gene = 1; gene <= 9; ++gene) {
        // The start values sit at the clamps: genes 1 to 4 may only go down from here and gene 5
        // only up from 1. Genes 6 to 8 start at 0, -1 and 9, where a step either way is accepted,
        // even below zero.
        genes.Set(row, gene, std::array{16, 10, 8, 8, 1, 0, -1, 9, 1}[gene - 1]);
      }
    }
    // Mutate overwrites the table, so the old values must be copied first.
    const GeneTable before = genes;
    Mutate(harness.console, genes, 16);
    for (int row = 1; row <= 16; ++row) {
      int changed = 0;
      for (int gene = 1; gene <= 9; ++gene) {
        const int was = before.Get(row, gene).Value();
        const int now = genes.Get(row, gene).Value();
        if (was == now) {
          continue;
        }
        ++changed;
        const bool allowed = (was == 1 && now == 2) || (was == 0 && now == -1) ||
                             (was == 0 && now == 1) || (was == -1 && now == 0) ||
                             (was == -1 && now == -2) || (gene <= 4 && now == was - 1) ||
                             (was == 9 && (now == 8 || now == 10)) || (was == 1 && now == 2);
        EXPECT_TRUE(allowed) << "gene " << gene << ": " << was << " -> " << now;
      }
      // A step held back by a clamp leaves the row as it was, so no change passes as well as one.
      EXPECT_LE(changed, 1);
    }
  }
}

TEST(MutateTest, NoRowsBelowOneButTheGeneratorIsStillReseeded) {
  ConsoleHarness harness;
  GeneTable genes = DefaultBrood(16);
  // With no rows to change, only the generator's state can show that Mutate did its reseeding.
  // Leaving early on a count of 0 would keep the genes right but fail the check on the state.
  Mutate(harness.console, genes, 0);
  EXPECT_EQ(harness.console.Random().State(), 0x58E500u);
  EXPECT_EQ(Row(genes, 1), Row(DefaultBrood(1), 1));
}

TEST(FillBroodTest, CopiesGenesOneToEightOfRowOneIntoTheBrood) {
  GeneTable genes = DefaultBrood(1);
  // Gives row 1 a value that must not be copied: the ninth place of rows 2 to 6 is still expected
  // to be 0, not 5. Gene 1 of row 1 is 6, and row 7 stays empty.
  genes.Set(1, Gene::Hidden, 5);
  FillBrood(genes);
  for (int row = 2; row <= 6; ++row) {
    EXPECT_EQ(Row(genes, row), (std::array{6, 2, 8, 1, 2, 135, 90, 10, 0}));
  }
  EXPECT_EQ(Row(genes, 7), (std::array<int, 9>{}));
}

TEST(ChooseParentTest, AsksAgainOutsideTheBroodThenCopiesTheChosenRowEverywhere) {
  ConsoleHarness harness("7\n-1\n3\n");
  harness.console.EnterGraphicsMode();
  GeneTable genes = DefaultBrood(6);
  genes.Set(3, Gene::StemLength, 44);
  genes.Set(3, Gene::Hidden, 9);
  genes.Set(5, Gene::Hidden, 4);
  // With a brood of 6, the answers 7 and -1 are refused and 3 is taken. The chosen genes go to the
  // whole table of 16 rows, not just the brood, but Hidden stays behind: row 5 keeps its 4 and row
  // 1 its 0 instead of taking the 9.
  ChooseParent(harness.console, genes, 6);
  EXPECT_EQ(harness.Row(1), "Please enter the number of the biomorph you want ? 3");
  for (int row = 1; row <= 16; ++row) {
    EXPECT_EQ(genes.Get(row, Gene::StemLength).Value(), 44) << row;
  }
  EXPECT_EQ(genes.Get(5, Gene::Hidden).Value(), 4);
  EXPECT_EQ(genes.Get(1, Gene::Hidden).Value(), 0);
}

TEST(ChooseParentTest, EmptyAnswerMarksTheEndAndChangesNothingElse) {
  ConsoleHarness harness("\n");
  harness.console.EnterGraphicsMode();
  GeneTable genes = DefaultBrood(6);
  genes.Set(2, Gene::Iterations, 7);
  ChooseParent(harness.console, genes, 6);
  // The end is marked by a 0 in gene 1 of row 1, where 6 stood. The other genes must survive.
  EXPECT_EQ(Row(genes, 1), (std::array{0, 2, 8, 1, 2, 135, 90, 10, 0}));
  EXPECT_EQ(genes.Get(2, Gene::Iterations).Value(), 7);
}

TEST(ChooseParentTest, ErasingTheRowLeavesTheTailOfALongRefusedAnswer) {
  ConsoleHarness harness("000000000000000078\n1\n");
  harness.console.EnterGraphicsMode();
  GeneTable genes = DefaultBrood(6);
  ChooseParent(harness.console, genes, 6);
  // The prompt is 51 characters long, so the 18 typed digits fill columns 52 to 69. Erasing
  // reaches column 65, which leaves the last four digits, 0078, behind the new answer.
  EXPECT_EQ(harness.Row(1),
            "Please enter the number of the biomorph you want ? 1" + std::string(13, ' ') + "0078");
}

TEST(SetUpGenesTest, DefaultPathEndsWithTheCursorOnLineTen) {
  ConsoleHarness harness("\n");
  GeneTable genes;
  std::string answer = "n";
  // The answer passed in chooses the path. With n, SetUpGenes asks a question first, and the empty
  // line typed here takes the defaults.
  SetUpGenes(harness.console, genes, answer);
  EXPECT_EQ(harness.GetScreen().Mode(), ScreenMode::Graphics);
  EXPECT_EQ(harness.Row(5), "Default values used");
  EXPECT_EQ(harness.Row(7), "To end at any point, just press RETURN on it's own to the");
  EXPECT_EQ(harness.Cursor(), (CursorPlace{10, 1}));
  EXPECT_EQ(Row(genes, 1), (std::array{6, 2, 8, 1, 2, 135, 90, 10, 0}));
}

TEST(SetUpGenesTest, TypedPathFillsTwentyThreeLinesAndStoresValuesAsTyped) {
  ConsoleHarness harness("3\n-2\n9\n12\n-7\n0\n360\n-50\n");
  GeneTable genes;
  std::string answer = "yes";
  // With yes, no question is asked and the eight typed lines go straight to genes 1 to 8. Values
  // such as -2, -7 and 360 are stored unchanged.
  SetUpGenes(harness.console, genes, answer);
  EXPECT_EQ(harness.Row(12), "Gene  1  Value ? 3");
  EXPECT_EQ(harness.Row(19), "Gene  8  Value ? -50");
  EXPECT_EQ(harness.Cursor(), (CursorPlace{24, 1}));
  EXPECT_EQ(Row(genes, 1), (std::array{3, -2, 9, 12, -7, 0, 360, -50, 0}));
}

TEST(SetUpGenesTest, TypedBroodSizeAndIterationsOutsideTheTablesAreAskedAgain) {
  // The answers 17 and 0 are refused before 16 is taken for gene 1, and 11 before 10 for gene 2.
  // Each refusal adds a message and a repeated prompt, so three of them add six lines and the
  // first prompt moves from row 12 to row 6.
  ConsoleHarness harness("17\n0\n16\n11\n10\n1\n1\n1\n1\n1\n1\n");
  GeneTable genes;
  std::string answer = "Y";
  SetUpGenes(harness.console, genes, answer);
  // Thirty lines in all: the window has scrolled by six.
  EXPECT_EQ(harness.Row(6), "Gene  1  Value ? 17");
  EXPECT_EQ(harness.Row(7), "The number of offspring must be from 1 to 16");
  EXPECT_EQ(harness.Row(8), "Gene  1  Value ? 0");
  EXPECT_EQ(harness.Row(9), "The number of offspring must be from 1 to 16");
  EXPECT_EQ(harness.Row(11), "Gene  2  Value ? 11");
  EXPECT_EQ(harness.Row(12), "The number of iterations can be at most 10");
  EXPECT_EQ(Row(genes, 1), (std::array{16, 10, 1, 1, 1, 1, 1, 1, 0}));
}

TEST(SetUpGenesTest, RandomSelectionListsEightGenesInTheirRanges) {
  ConsoleHarness harness("random\n");
  GeneTable genes;
  std::string answer;
  SetUpGenes(harness.console, genes, answer);
  EXPECT_EQ(harness.Row(4), "Do you want these or a random selection ? random");
  const auto values = Row(genes, 1);
  EXPECT_EQ(harness.Row(5), " 1 :  " + std::to_string(values[0]));
  // Lowest and highest value for genes 1 to 8, both included. Only gene 2 may be 0.
  const std::array<std::pair<int, int>, 8> ranges = {
      {{1, 16}, {0, 7}, {1, 8}, {1, 8}, {1, 2}, {1, 360}, {1, 360}, {1, 50}}};
  for (std::size_t gene = 0; gene < 8; ++gene) {
    EXPECT_GE(values[gene], ranges[gene].first);
    EXPECT_LE(values[gene], ranges[gene].second);
  }
  EXPECT_EQ(harness.Cursor(), (CursorPlace{17, 1}));
}

}  // namespace
}  // namespace twig
