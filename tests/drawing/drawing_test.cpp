#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "drawing/branch_end.hpp"
#include "drawing/draw_brood.hpp"
#include "drawing/magnification_fits.hpp"
#include "drawing/show_magnified.hpp"
#include "platform/null_platform.hpp"
#include "support/console_harness.hpp"
#include "support/line_picture.hpp"

namespace twig {
namespace {

using testing::ConsoleHarness;
using testing::ExpectSamePixels;
using testing::kDefaultBiomorphLines;
using testing::Line;
using testing::LinePicture;

// Fills one individual's row; genes count from 1 and the array from 0. The second value is the
// number of iterations and the eighth the stem length.
GeneTable GenesInRow(int row, const std::array<int, 8>& values) {
  GeneTable genes;
  for (int gene = 1; gene <= 8; ++gene) {
    genes.Set(row, gene, values[static_cast<std::size_t>(gene - 1)]);
  }
  return genes;
}

// Angle 0 points down the screen, since y grows downwards. 360 is not a full turn: from (100, 100)
// it ends at (93, 107), not at (100, 110). A negative length goes the opposite way, so 90 ends at
// (90, 98) with length 10 and at (110, 102) with -10.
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
  // Neighbours are 80 pixels apart, even individuals stand 15 higher than odd ones, and the second
  // eight are 80 lower: individual 9 is at (50, 165).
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
  // Two iterations give the stem and then 2, 4 and 8 branches, 15 lines.
  DrawBrood(harness.console, table, GenesInRow(1, {6, 2, 8, 1, 2, 135, 90, 10}), 1);
  ExpectSamePixels(harness.GetScreen(), LinePicture(kDefaultBiomorphLines));
}

TEST(DrawBroodTest, NoLevelsBelowOneIterationAndTheTableHoldsTenLevels) {
  ConsoleHarness harness;
  harness.console.EnterGraphicsMode();
  BranchTable table;
  // A negative iteration count still draws the stem and its first two branches, as a count of 0
  // does.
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
  // Ten iterations were just accepted for all sixteen; one more for the last individual is enough
  // to run past the table.
  deep.Set(16, Gene::Iterations, 11);
  try {
    DrawBrood(harness.console, table, deep, 16);
    FAIL();
  } catch (const RuntimeFailure& failure) {
    EXPECT_EQ(failure.Kind(), FailureKind::SubscriptOutOfRange);
  }
}

TEST(DrawBroodTest, EveryLineIsHandedOnAndRepeatedLinesChangeNoPixel) {
  // With an observer attached every line of every tree is handed over, repeats included, and the
  // picture is that of all the lines drawn one by one.
  RandomGenerator random;
  for (int brood = 0; brood < 40; ++brood) {
    GeneTable genes;
    for (int individual = 1; individual <= 16; ++individual) {
      // Values run from 0 to one less than the limit, so iterations stop at 10, the most the table
      // takes. The last three genes are shifted to lie around zero, angles from -360 to 359. No
      // failure is caught here, so one raised by these genes would fail the test.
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
      // One stem, then two branches for each of the 2^(levels + 1) - 1 branching points: 15 lines
      // for 2 levels and 4095 for 10.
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
    // The branch length 300 × 300 is 90000, beyond 16 bits. The stem needs no such product, so it
    // is already on the screen when the failure comes.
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
  const std::string location = FailureLocation::Of({"draw_brood.cpp", "DrawBrood"}).ToText();
  EXPECT_EQ(report.substr(report.size() - 9), location) << report;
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
  // The magnified tree stands at (320, 125) and the first grid tree at (50, 85), hence the shift
  // of 270 and 40. Taking the genes from row 3 also shows that the individual asked for is the one
  // drawn.
  for (int y = 0; y < Screen::kHeight - 40; ++y) {
    for (int x = 0; x < 100; ++x) {
      ASSERT_EQ(harness.GetScreen().Pixel(x + 270, y + 40), brood.GetScreen().Pixel(x, y));
    }
  }
}

TEST(ShowMagnifiedTest, ScaledLengthsRoundOnceAndHalvesGoToEven) {
  // With first angle 0 both branches run straight down on top of each other. Their length is the
  // sum of the two length genes times m, rounded once: (8 + 1) × 0.5 is 4.5 and becomes 4, while
  // (9 + 2) × 0.5 is 5.5 and becomes 6. A negative m turns the stem downwards and the branches
  // upwards.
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
    // Row 2 of the table holds the start of the first branch, which is the top of the stem.
    EXPECT_EQ(table.Get(2, BranchColumn::Y).Value(), c.first_branch.y1);
    EXPECT_EQ(BranchEnd(table, 2).y.Value(), c.first_branch.y2) << c.m;
    ExpectSamePixels(harness.GetScreen(), LinePicture({c.stem, c.first_branch, c.first_branch}));
  }
}

TEST(ShowMagnifiedTest, ListsTheGenesAndAsksAgainForAMagnificationTooLargeForTheGenes) {
  // At 5000 the stem of 10 would be 50000 long, so the answer is refused; 1 is accepted. The gene
  // list then follows its heading on row 12, with gene n on row 12 + n.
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

// How a drawing ends: the screen it leaves, the failure report written over it if it fails, and
// the failure's kind. Attaching a line observer makes the drawing walk every row in turn.
struct Outcome {
  Screen screen;
  std::optional<FailureKind> failure;
};

// Plain attaches an observer that does nothing: its presence alone selects the walk. It serves as
// the reference that the usual walk has to match.
enum class Walk : bool { Usual, Plain };

template <typename Draw>
Outcome OutcomeOf(const Draw& draw, Walk walk) {
  ConsoleHarness harness("x");
  harness.console.EnterGraphicsMode();
  if (walk == Walk::Plain) {
    harness.console.SetLineObserver([](const DrawnLine&) {});
  }
  std::optional<FailureKind> failure;
  try {
    draw(harness.console);
  } catch (const RuntimeFailure& raised) {
    failure = raised.Kind();
    harness.console.ReportFailure(raised);
  }
  // The screen is copied into the outcome because the harness that owns it ends with this
  // function.
  return {harness.GetScreen(), failure};
}

void ExpectSameOutcome(const Outcome& actual, const Outcome& expected) {
  // A failed assertion leaves this helper but not the calling test, whose loop goes on to the next
  // brood.
  ASSERT_EQ(actual.failure, expected.failure);
  ExpectSamePixels(actual.screen, expected.screen);
  for (int row = 1; row <= 25; ++row) {
    ASSERT_EQ(testing::RowText(actual.screen, row), testing::RowText(expected.screen, row))
        << "row " << row;
  }
}

// Genes from every corner: deep and shallow trees, short and huge lengths and stems, angles whose
// difference overflows, and eleven levels, one more than the table holds. Half the broods share
// one tree shape between individuals of their own stems, as a brood of mutants shares most.
GeneTable RandomGenes(std::mt19937& random) {
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  // About one value in six is drawn from the large range, so many trees still stay near the screen
  // while others run out of range.
  const auto wide = [&](int small, int large) {
    return pick(0, 5) == 0 ? pick(-large, large) : pick(-small, small);
  };
  GeneTable genes;
  for (int individual = 1; individual <= 16; ++individual) {
    const std::array<int, 8> values = {16,
                                       pick(-1, pick(0, 20) == 0 ? 11 : 10),
                                       wide(9, 200),
                                       wide(9, 200),
                                       pick(0, 3),
                                       wide(720, 32000),
                                       wide(720, 32000),
                                       wide(60, 32000)};
    for (int gene = 1; gene <= 8; ++gene) {
      genes.Set(individual, gene, values[static_cast<std::size_t>(gene - 1)]);
    }
  }
  // Gene 1 and the stem length stay different, so the trees have the same branches but start them
  // at different heights.
  if (pick(0, 1) == 0) {
    for (int individual = 2; individual <= 16; ++individual) {
      for (const Integer gene : {Gene::Iterations, Gene::BranchLength1, Gene::BranchLength2,
                                 Gene::LengthCombination, Gene::FirstAngle, Gene::SecondAngle}) {
        genes.Set(individual, gene, genes.Get(1, gene));
      }
    }
  }
  return genes;
}

// The same shapes again at other stems' tops, as the next brood of a session has most of them.
GeneTable MovedStems(GeneTable genes, std::mt19937& random) {
  for (int individual = 1; individual <= 16; ++individual) {
    genes.Set(individual, Gene::StemLength, std::uniform_int_distribution<int>(-200, 200)(random));
  }
  return genes;
}

// Each brood is drawn three times and then with its stems moved, so that its shapes are drawn
// grown, from their lines, from their pictures and at other places, all kept from broods before.
TEST(GrowTreeTest, DistinctPointsAndKnownShapesGiveThePlainWalksPictureFailureAndReport) {
  std::mt19937 random(20261223);
  std::set<std::optional<FailureKind>> endings;
  for (int brood = 0; brood < 400; ++brood) {
    const GeneTable genes = RandomGenes(random);
    BranchTable table;
    for (const GeneTable& drawn : {genes, genes, genes, MovedStems(genes, random)}) {
      const auto draw_brood = [&](Console& console) { DrawBrood(console, table, drawn, 16); };
      const Outcome usual = OutcomeOf(draw_brood, Walk::Usual);
      ExpectSameOutcome(usual, OutcomeOf(draw_brood, Walk::Plain));
      endings.insert(usual.failure);
    }

    const Single m = std::uniform_real_distribution<Single>(-300, 300)(random);
    const auto draw_magnified = [&](Console& console) {
      DrawMagnified(console, table, genes, 1 + brood % 16, m);
    };
    ExpectSameOutcome(OutcomeOf(draw_magnified, Walk::Usual),
                      OutcomeOf(draw_magnified, Walk::Plain));
  }
  // Every way a brood can end: drawn whole, a coordinate or angle out of range, an eleventh level.
  EXPECT_EQ(endings, (std::set<std::optional<FailureKind>>{std::nullopt, FailureKind::Overflow,
                                                           FailureKind::SubscriptOutOfRange}));
}

TEST(GrowTreeTest, AShapeThatFitsAboveOverflowsBelowAsThePlainWalkDoes) {
  // Both trees point straight down with whole reaches; the first one fits, while the second's
  // first level ends past 32767 after its level-0 branch has crossed the screen.
  GeneTable genes = GenesInRow(1, {2, 2, 200, 100, 1, 0, 0, 30085});
  for (int gene = 1; gene <= 8; ++gene) {
    genes.Set(2, gene, genes.Get(1, gene));
  }
  genes.Set(2, Gene::StemLength, 10);
  BranchTable table;
  const auto draw = [&](Console& console) { DrawBrood(console, table, genes, 2); };
  const Outcome usual = OutcomeOf(draw, Walk::Usual);
  EXPECT_EQ(usual.failure, FailureKind::Overflow);
  // This point lies on the second tree's level-0 branch, which has to be drawn before the failure
  // is raised.
  EXPECT_TRUE(usual.screen.Pixel(130, 150));
  ExpectSameOutcome(usual, OutcomeOf(draw, Walk::Plain));
}

// Attention raised by another thread at random moments, as a window's frame clock raises it: kept
// raised from then on, as the browser's page keeps it, or raised again and again and taken down by
// every attending break check, as the window does.
class RaisedAtRandom final : public NullPlatform {
 public:
  explicit RaisedAtRandom(bool kept) : kept_(kept) {}
  void Raise() { RequestAttention(true); }
  std::optional<Key> Attend(const Screen& /*screen*/) override {
    if (!kept_) {
      RequestAttention(false);
    }
    return std::nullopt;
  }

 private:
  bool kept_;
};

TEST(GrowTreeTest, AttentionRaisedMidwayChangesNothingDrawn) {
  std::mt19937 random(7);
  for (int brood = 0; brood < 200; ++brood) {
    const GeneTable genes = RandomGenes(random);
    BranchTable table;
    // The drawings alone, without the failure report's text.
    const auto drawn = [&](Console& console) {
      console.EnterGraphicsMode();
      try {
        DrawBrood(console, table, genes, 16);
      } catch (const RuntimeFailure& raised) {
        return std::optional(raised.Kind());
      }
      return std::optional<FailureKind>();
    };
    NullPlatform plain_platform;
    Console plain(plain_platform);
    plain.SetLineObserver([](const DrawnLine&) {});
    const std::optional<FailureKind> plain_failure = drawn(plain);
    // Drawn twice, the second time from the shapes the first one kept.
    for (const bool kept : {true, false, true, false}) {
      RaisedAtRandom platform(kept);
      Console console(platform);
      std::optional<FailureKind> failure;
      {
        std::atomic<bool> drawing = true;
        std::thread raiser([&, pause = std::uniform_int_distribution<int>(0, 60)(random)] {
          auto raise_at = std::chrono::steady_clock::now() + std::chrono::microseconds(pause);
          while (drawing) {
            if (std::chrono::steady_clock::now() >= raise_at) {
              platform.Raise();
              raise_at += std::chrono::microseconds(1 + pause % 7);
            }
          }
        });
        failure = drawn(console);
        drawing = false;
        raiser.join();
      }
      ASSERT_EQ(failure, plain_failure) << brood;
      ExpectSamePixels(console.GetScreen(), plain.GetScreen());
    }
  }
}

// Attention kept raised, the Ctrl+Break key noticed at the given attending break check.
class BreakAtAttention final : public NullPlatform {
 public:
  explicit BreakAtAttention(int attended) : left_(attended) { RequestAttention(true); }
  Key WaitForKey(const Screen& /*screen*/) override { return {KeyCode::Character, 'x'}; }
  std::optional<Key> Attend(const Screen& /*screen*/) override {
    return --left_ == 0 ? std::optional(Key{KeyCode::CtrlBreak}) : std::nullopt;
  }

 private:
  int left_;
};

// With attention raised the drawing takes every line in turn, so a break key stops it at the same
// line and reports the same statement, whether or not its shapes are known.
TEST(GrowTreeTest, ABreakKeyStopsTheDrawingWhereThePlainWalkStops) {
  const GeneTable genes = GenesInRow(1, {1, 6, 8, 1, 2, 135, 90, 10});
  for (const int attended : {1, 2, 3, 20, 200}) {
    std::vector<Outcome> outcomes;
    for (const Walk walk : {Walk::Usual, Walk::Usual, Walk::Plain}) {
      BreakAtAttention platform(attended);
      Console console(platform);
      console.EnterGraphicsMode();
      if (walk == Walk::Plain) {
        console.SetLineObserver([](const DrawnLine&) {});
      }
      BranchTable table;
      try {
        DrawBrood(console, table, genes, 1);
      } catch (const RuntimeFailure& raised) {
        console.ReportFailure(raised);
        outcomes.push_back({console.GetScreen(), raised.Kind()});
      }
    }
    ASSERT_EQ(outcomes.size(), 3U) << attended;
    EXPECT_EQ(outcomes[0].failure, FailureKind::Break);
    ExpectSameOutcome(outcomes[0], outcomes[2]);
    ExpectSameOutcome(outcomes[1], outcomes[2]);
  }
}

// Whether the plain walk of the magnified view raises "Overflow".
bool OverflowsWhenDrawn(const GeneTable& genes, Single m) {
  BranchTable table;
  const auto draw = [&](Console& console) { DrawMagnified(console, table, genes, 1, m); };
  // Other failures count as no overflow, so callers keep iterations within the 10 that the table
  // takes.
  return OutcomeOf(draw, Walk::Plain).failure == FailureKind::Overflow;
}

// The neighbouring single is the smallest possible step, which puts a case just across a bound.
Single Above(Single m) { return std::nextafter(m, INFINITY); }
Single Below(Single m) { return std::nextafter(m, -INFINITY); }

TEST(MagnificationFitsTest, RefusesExactlyTheMagnificationsThatOverflow) {
  // With a stem of 1 and branches of length 0, the stem decides alone: 125 - 32893.5 is -32768.5,
  // which rounds to the even -32768 and fits. For the single branch down, 32642.5 rounds to 32642
  // and ends at 32767, while the next single rounds to 32643 and ends at 32768.
  const std::array<int, 8> stem_only = {6, 0, 0, 0, 2, 0, 0, 1};
  const std::array<int, 8> one_branch_down = {6, 0, 1, 0, 2, 0, 0, 0};
  // Iterations 0 never draws a second child, so the overflowing angle difference is never taken.
  const std::array<int, 8> unused_angles = {6, 0, 8, 1, 2, -30000, 30000, 0};
  const std::array<int, 8> stem_of_three = {6, 0, 0, 0, 2, 0, 0, 3};
  const struct {
    const char* what;
    std::array<int, 8> genes;
    Single m;
    bool fits;
  } cases[] = {
      {"stem top -32768.5 rounds to even", stem_only, 32893.5f, true},
      {"stem top past -32768.5", stem_only, Above(32893.5f), false},
      {"stem end 32767.5 rounds to 32768", stem_only, -32642.5f, false},
      {"stem end below 32767.5", stem_only, Above(-32642.5f), true},
      {"branch ends at y 32767", one_branch_down, 32642.5f, true},
      {"branch ends at y 32768", one_branch_down, Above(32642.5f), false},
      {"scaled length -32768", one_branch_down, -32768.5f, true},
      {"scaled length -32769", one_branch_down, Below(-32768.5f), false},
      {"unused angles, length in range", unused_angles, 3640.0f, true},
      {"unused angles, length out of range", unused_angles, 5000.0f, false},
      {"unused angles, negative length out of range", unused_angles, -5000.0f, false},
      // 125 + 3 × 10880.833 is 32767.499 and its top rounds to 32767, but stored as a single the
      // stem's end is 32767.5, which rounds to 32768.
      {"stem end stored as a single", stem_of_three, -10880.8330078125f, false},
      {"stem end stored below one half", stem_of_three, Above(-10880.8330078125f), true},
  };
  for (const auto& c : cases) {
    const GeneTable genes = GenesInRow(1, c.genes);
    EXPECT_EQ(MagnificationFits(genes, 1, c.m), c.fits) << c.what;
    // The expected value is also held against the drawing itself, so a wrong entry in the table
    // cannot pass unnoticed.
    EXPECT_EQ(OverflowsWhenDrawn(genes, c.m), !c.fits) << c.what;
  }
}

TEST(MagnificationFitsTest, AgreesWithTheDrawingOnBothSidesOfEveryBound) {
  std::mt19937 random(1223);
  for (int set = 0; set < 150; ++set) {
    const GeneTable genes = GenesInRow(1, {6, std::uniform_int_distribution(0, 10)(random),
                                           std::uniform_int_distribution(-9, 9)(random),
                                           std::uniform_int_distribution(-9, 9)(random),
                                           std::uniform_int_distribution(0, 3)(random),
                                           std::uniform_int_distribution(-720, 720)(random),
                                           std::uniform_int_distribution(-720, 720)(random),
                                           std::uniform_int_distribution(-60, 60)(random)});
    for (const Single sign : {1.0f, -1.0f}) {
      // The drawing fits at 0 and overflows at 40000; halve the gap down to neighbouring singles.
      Single fits = 0;
      Single overflows = 40000 * sign;
      // Genes with a zero stem and zero branch length do not overflow even here, so there is no
      // bound to look for.
      if (!OverflowsWhenDrawn(genes, overflows)) {
        continue;
      }
      // Throughout the loop, fits is a magnification that draws and overflows is one that fails.
      // It ends when no single lies between them, so the pair then stands on the two sides of a
      // bound.
      while (std::nextafter(fits, overflows) != overflows) {
        const Single middle = fits + (overflows - fits) / 2;
        (OverflowsWhenDrawn(genes, middle) ? overflows : fits) = middle;
      }
      // The bound's two sides and one more step outwards on each. Stepping towards twice the value
      // moves away from zero for either sign.
      for (const Single m : {std::nextafter(fits, 0.0f), fits, overflows,
                             std::nextafter(overflows, 2 * overflows)}) {
        ASSERT_EQ(MagnificationFits(genes, 1, m), !OverflowsWhenDrawn(genes, m))
            << "set " << set << " at " << m;
      }
    }
  }
}

}  // namespace
}  // namespace twig
