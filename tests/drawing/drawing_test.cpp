#include <gtest/gtest.h>

#include <vector>

#include "drawing/branch_end.hpp"
#include "drawing/draw_brood.hpp"
#include "drawing/magnification_fits.hpp"
#include "drawing/show_magnified.hpp"
#include "support/console_harness.hpp"
#include "support/line_picture.hpp"

namespace twig {
namespace {

using testing::ConsoleHarness;
using testing::ExpectSamePixels;
using testing::kDefaultBiomorphLines;
using testing::Line;
using testing::LinePicture;

GeneTable GenesInRow(int row, const std::array<int, 8>& values) {
  GeneTable genes;
  for (int gene = 1; gene <= 8; ++gene) {
    genes.Set(row, gene, values[static_cast<std::size_t>(gene - 1)]);
  }
  return genes;
}

TEST(BranchEndTest, AnglesAreTableUnitsOverTheDivisorTakenAsRadians) {
  const struct {
    int x, y, length, angle;
    Point end;
  } cases[] = {
      {100, 50, 10, 0, {100, 60}},     {100, 100, 10, 90, {90, 98}}, {100, 100, 10, 180, {104, 91}},
      {100, 100, 10, 360, {93, 107}},  {50, 75, 9, 135, {46, 67}},   {46, 67, 9, -45, {53, 73}},
      {100, 100, -10, 90, {110, 102}}, {7, 8, 0, 123, {7, 8}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BranchEnd(c.x, c.y, c.length, c.angle), c.end) << c.x << " " << c.angle;
  }
}

TEST(DrawBroodTest, GridPlacesAlternateHeightsInTwoRowsOfEight) {
  const struct {
    int individual;
    Point base;
  } cases[] = {{1, {50, 85}}, {2, {130, 70}}, {8, {610, 70}}, {9, {50, 165}}, {16, {610, 150}}};
  for (const auto& c : cases) {
    EXPECT_EQ(GridPlace(c.individual), c.base) << c.individual;
  }
}

TEST(DrawBroodTest, DefaultBiomorphIsItsFifteenLines) {
  ConsoleHarness harness;
  harness.console.EnterGraphicsMode();
  BranchTable table;
  DrawBrood(harness.console, table, GenesInRow(1, {6, 2, 8, 1, 2, 135, 90, 10}), 1);
  ExpectSamePixels(harness.GetScreen(), LinePicture(kDefaultBiomorphLines));
}

TEST(DrawBroodTest, NoLevelsBelowOneIterationAndTheDeepestTreeFillsTheTable) {
  ConsoleHarness harness;
  harness.console.EnterGraphicsMode();
  BranchTable table;
  DrawBrood(harness.console, table, GenesInRow(1, {1, -3, 8, 1, 3, 135, 90, 10}), 1);
  ExpectSamePixels(harness.GetScreen(),
                   LinePicture({{50, 85, 50, 75}, {50, 75, 46, 68}, {50, 75, 54, 68}}));

  GeneTable deep;
  for (int individual = 1; individual <= 16; ++individual) {
    for (int gene = 1; gene <= 8; ++gene) {
      deep.Set(individual, gene, std::array{16, 10, 8, 8, 2, 135, 90, 10}[gene - 1]);
    }
  }
  EXPECT_NO_THROW(DrawBrood(harness.console, table, deep, 16));
  EXPECT_NE(table.Get(2048, BranchColumn::Length).Value(), 0);
}

TEST(DrawBroodTest, EveryLineIsHandedOnAndRepeatedLinesChangeNoPixel) {
  // Deep trees repeat most of their pairs; those are not drawn again, but the observer (and the
  // break check) still see every one, and the picture is that of all the lines drawn one by one.
  RandomGenerator random;
  for (int brood = 0; brood < 40; ++brood) {
    GeneTable genes;
    for (int individual = 1; individual <= 16; ++individual) {
      const std::array<int, 8> limits = {16, 11, 9, 9, 4, 720, 720, 60};
      for (int gene = 1; gene <= 8; ++gene) {
        const int limit = limits[static_cast<std::size_t>(gene - 1)];
        const int value = static_cast<int>(random.Rnd() * static_cast<Single>(limit)) -
                          (gene >= 6 ? limit / 2 : 0);
        genes.Set(individual, gene, value);
      }
    }
    ConsoleHarness harness;
    harness.console.EnterGraphicsMode();
    std::vector<Line> lines;
    harness.console.SetLineObserver([&lines](const DrawnLine& line) {
      lines.push_back({line.x1.Value(), line.y1.Value(), line.x2.Value(), line.y2.Value()});
    });
    BranchTable table;
    DrawBrood(harness.console, table, genes, 16);
    std::size_t expected = 0;
    for (int individual = 1; individual <= 16; ++individual) {
      const int levels =
          std::max(0, static_cast<int>(genes.Get(individual, Gene::Iterations).Value()));
      expected += 1 + 2 * ((std::size_t{2} << levels) - 1);
    }
    ASSERT_EQ(lines.size(), expected);
    ExpectSamePixels(harness.GetScreen(), LinePicture(lines));
  }
}

TEST(DrawBroodTest, OverflowingGenesStopTheDrawing) {
  ConsoleHarness harness;
  harness.console.EnterGraphicsMode();
  BranchTable table;
  try {
    DrawBrood(harness.console, table, GenesInRow(1, {1, 2, 300, 300, 1, 135, 90, 10}), 1);
    FAIL();
  } catch (const RuntimeFailure& failure) {
    EXPECT_EQ(failure.Kind(), FailureKind::Overflow);
  }
  EXPECT_TRUE(harness.GetScreen().Pixel(50, 80));  // the stem was drawn before the failure
}

TEST(DrawBroodTest, FailureReportNamesTheStatementThatWasRunning) {
  ConsoleHarness harness("x");
  harness.console.EnterGraphicsMode();
  BranchTable table;
  try {
    DrawBrood(harness.console, table, GenesInRow(1, {1, 2, 300, 300, 1, 135, 90, 10}), 1);
    FAIL();
  } catch (const RuntimeFailure& failure) {
    harness.console.ReportFailure(failure);
  }
  // The overflow is detected in the integer type, but the report names the drawing's statement.
  const std::string report = harness.Row(2);
  const std::string segment = FailureLocation::Of({"draw_brood.cpp", 0}).ToText().substr(0, 5);
  EXPECT_EQ(report.substr(report.size() - 9, 5), segment) << report;
}

TEST(ShowMagnifiedTest, MagnificationOneIsTheGridTreeMovedToTheCentre) {
  ConsoleHarness harness;
  harness.console.EnterGraphicsMode();
  BranchTable table;
  const GeneTable genes = GenesInRow(3, {6, 2, 8, 1, 2, 135, 90, 10});
  DrawMagnified(harness.console, table, genes, 3, 1.0f);
  ConsoleHarness brood;
  brood.console.EnterGraphicsMode();
  DrawBrood(brood.console, table, GenesInRow(1, {6, 2, 8, 1, 2, 135, 90, 10}), 1);
  for (int y = 0; y < Screen::kHeight - 40; ++y) {
    for (int x = 0; x < 100; ++x) {
      ASSERT_EQ(harness.GetScreen().Pixel(x + 270, y + 40), brood.GetScreen().Pixel(x, y));
    }
  }
}

TEST(ShowMagnifiedTest, ScaledLengthsRoundOnceAndHalvesGoToEven) {
  const struct {
    std::array<int, 8> genes;
    Single m;
    Line stem;
    Line first_branch;
  } cases[] = {
      {{6, 0, 8, 1, 2, 0, 90, 10}, 2.0f, {320, 125, 320, 105}, {320, 105, 320, 123}},
      {{6, 0, 8, 1, 2, 0, 90, 10}, 0.5f, {320, 125, 320, 120}, {320, 120, 320, 124}},
      {{6, 0, 9, 2, 2, 0, 90, 10}, 0.5f, {320, 125, 320, 120}, {320, 120, 320, 126}},
      {{6, 0, 8, 1, 2, 0, 90, 10}, -1.0f, {320, 125, 320, 135}, {320, 135, 320, 126}},
      {{6, 0, 8, 1, 2, 0, 90, 10}, 0.0f, {320, 125, 320, 125}, {320, 125, 320, 125}},
  };
  for (const auto& c : cases) {
    ConsoleHarness harness;
    harness.console.EnterGraphicsMode();
    BranchTable table;
    DrawMagnified(harness.console, table, GenesInRow(1, c.genes), 1, c.m);
    EXPECT_EQ(table.Get(2, BranchColumn::Y).Value(), c.first_branch.y1);
    EXPECT_EQ(BranchEnd(table, 2).y.Value(), c.first_branch.y2) << c.m;
    ExpectSamePixels(harness.GetScreen(), LinePicture({c.stem, c.first_branch, c.first_branch}));
  }
}

TEST(ShowMagnifiedTest, ListsTheGenesAndAsksAgainForAMagnificationTooLargeForTheGenes) {
  ConsoleHarness harness("5000\n1\n");
  harness.console.EnterGraphicsMode();
  BranchTable table;
  ShowMagnified(harness.console, table, GenesInRow(1, {6, 10, 8, 8, 2, 135, -90, 10}), 1);
  EXPECT_EQ(harness.Row(3), "Overflow");
  EXPECT_EQ(harness.Row(12), "Biomorph gene values:");
  EXPECT_EQ(harness.Row(13), " 1  :  6");
  EXPECT_EQ(harness.Row(19), " 7  : -90");
  EXPECT_EQ(harness.Row(20), " 8  :  10");
}

TEST(MagnificationFitsTest, BoundFollowsTheGenesOfTheIndividual) {
  const GeneTable small = GenesInRow(1, {6, 2, 8, 1, 2, 135, 90, 10});  // L = 9, three levels
  EXPECT_TRUE(MagnificationFits(small, 1, 500.0f));
  EXPECT_FALSE(MagnificationFits(small, 1, 1000.0f));  // the stem's top leaves the range
  EXPECT_FALSE(MagnificationFits(small, 1, 4000.0f));  // so does the branch length
  EXPECT_TRUE(MagnificationFits(small, 1, -500.0f));
  EXPECT_FALSE(MagnificationFits(small, 1, -1000.0f));
  const GeneTable deep = GenesInRow(1, {6, 10, 8, 8, 2, 135, 90, 10});  // L = 16, eleven levels
  EXPECT_TRUE(MagnificationFits(deep, 1, 150.0f));
  EXPECT_FALSE(MagnificationFits(deep, 1, 300.0f));
  const GeneTable stem_only = GenesInRow(1, {6, 0, 0, 0, 2, 0, 0, 30000});
  EXPECT_TRUE(MagnificationFits(stem_only, 1, 1.0f));
  EXPECT_FALSE(MagnificationFits(stem_only, 1, 2.0f));
  // Genes that overflow by themselves are left to fail in the drawing.
  EXPECT_TRUE(MagnificationFits(GenesInRow(1, {6, 2, 300, 300, 1, 0, 0, 10}), 1, 1.0f));
}

TEST(MagnificationFitsTest, RefusesExactlyWhatWouldOverflowUpToAPixelALevel) {
  const std::array<int, 8> gene_sets[] = {{6, 2, 8, 1, 2, 135, 90, 10},
                                          {6, 10, 8, 8, 2, 135, 90, 10},
                                          {6, 7, 3, 5, 1, 0, 180, 40},
                                          {6, 10, 8, 8, 1, 90, 45, 1},
                                          {6, 4, 1, 1, 2, 200, -100, 0}};
  for (const auto& values : gene_sets) {
    const GeneTable genes = GenesInRow(1, values);
    for (Single m = 1; m < 40000; m *= 1.03f) {
      for (const Single signed_m : {m, -m}) {
        ConsoleHarness harness;
        harness.console.EnterGraphicsMode();
        BranchTable table;
        bool overflows = false;
        try {
          DrawMagnified(harness.console, table, genes, 1, signed_m);
        } catch (const RuntimeFailure& failure) {
          ASSERT_EQ(failure.Kind(), FailureKind::Overflow);
          overflows = true;
        }
        ASSERT_FALSE(MagnificationFits(genes, 1, signed_m) && overflows)
            << values[1] << " " << signed_m;
        if (!overflows) {
          ASSERT_TRUE(MagnificationFits(genes, 1, signed_m * 0.9f)) << values[1] << " " << signed_m;
        }
      }
    }
  }
}

}  // namespace
}  // namespace twig
