/*
 * These tests play the program's side of a run against the automatic chooser: they announce each
 * brood, read the keys it types up to RETURN, and compare the answers with distances fixed by the
 * test. A rig holds the chooser with its plan and random generator and gets past the opening
 * questions, so that each test starts at its first brood. The last test checks the random
 * generators alone.
 */
#include "session/automatic_chooser.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/null_platform.hpp"
#include "session/run_generator.hpp"

namespace twig {
namespace {

// The keys the chooser types for one brood, as text: "n" for no view, then the parent's number.
std::string Answer(AutomaticChooser& chooser, const Screen& screen) {
  std::string typed;
  // RETURN ends an answer and is left out of the text, so a bare RETURN reads as an empty string.
  for (Key key = chooser.WaitForKey(screen); key.code != KeyCode::Enter;
       key = chooser.WaitForKey(screen)) {
    typed += static_cast<char>(key.value);
  }
  return typed;
}

struct ChooserRig {
  explicit ChooserRig(Strategy strategy, const std::vector<int>& distances, int generations = 10)
      : plan{strategy, std::nullopt, generations,
             [distances](const GeneTable& /*genes*/, Integer row) {
               // Individuals count from 1 and the vector from 0: row 2 of {5, 3, 4} is at distance
               // 3. The vector is captured by copy because the tests pass a temporary.
               return distances[row.Value() - 1];
             }},
        n(static_cast<int>(distances.size())),
        chooser(platform, plan, generator) {
    // The answers before the first brood: no typed genes, the defaults, two RETURNs.
    for (int prompt = 0; prompt < 4; ++prompt) {
      Answer(chooser, screen);
    }
  }

  // The parent's number typed after "n" at one brood.
  std::string Brood() {
    // The order matters: the brood is announced before its view question is answered, and the
    // parent's number is read only after ParentAsked.
    chooser.BroodDrawn(genes, n);
    EXPECT_EQ(Answer(chooser, screen), "n");
    chooser.ParentAsked();
    return Answer(chooser, screen);
  }

  NullPlatform platform;
  RunGenerator generator{7, 3, RunGenerator::Stream::Chooser};
  ChooserPlan plan;
  int n;
  AutomaticChooser chooser;
  GeneTable genes;
  Screen screen;
};

// Individuals 2 and 4 tie at distance 3, and 2 is typed.
TEST(AutomaticChooserTest, CumulativeTakesTheNearestAndTheLowestNumberOfATie) {
  ChooserRig rig(Strategy::Cumulative, {5, 3, 4, 3, 9});
  EXPECT_EQ(rig.Brood(), "2");
  EXPECT_EQ(rig.chooser.Chosen().back().distance, 3);
  EXPECT_FALSE(rig.chooser.Arrived());
}

TEST(AutomaticChooserTest, DriftDrawsFromTheRunsOwnGeneratorWhateverTheDistance) {
  ChooserRig rig(Strategy::Drift, {1, 8, 8, 8, 8, 8});
  // Built from the same three values as the rig's generator, it stays in step only while the
  // chooser draws once per brood.
  RunGenerator same{7, 3, RunGenerator::Stream::Chooser};
  for (int generation = 0; generation < 8; ++generation) {
    EXPECT_EQ(rig.Brood(), std::to_string(1 + same.Below(6)));
  }
}

TEST(AutomaticChooserTest, TheRunEndsAtTheBroodAfterDistanceZeroOrTheLastGeneration) {
  ChooserRig arriving(Strategy::Cumulative, {4, 0, 2});
  EXPECT_EQ(arriving.Brood(), "2");
  EXPECT_TRUE(arriving.chooser.Arrived());
  EXPECT_EQ(arriving.Brood(), "0");
  // No distance is zero here, so the limit of 2 generations ends the run: two choices are
  // recorded, and the "0" typed at the third brood is not.
  ChooserRig limited(Strategy::Cumulative, {4, 1, 2}, 2);
  EXPECT_EQ(limited.Brood(), "2");
  EXPECT_EQ(limited.Brood(), "2");
  EXPECT_EQ(limited.Brood(), "0");
  EXPECT_EQ(limited.chooser.Chosen().size(), 2U);
  // Nothing more is answered: a question the chooser did not expect ends the session.
  EXPECT_THROW(limited.chooser.WaitForKey(limited.screen), SessionEnd);
}

TEST(AutomaticChooserTest, RunGeneratorsDependOnTheSeedTheRunAndTheStreamOnly) {
  const auto first = [](std::uint64_t seed, std::uint64_t run, RunGenerator::Stream stream) {
    return RunGenerator(seed, run, stream).Next();
  };
  // Each later line changes a single argument from this one.
  EXPECT_EQ(first(1, 2, RunGenerator::Stream::Clock), first(1, 2, RunGenerator::Stream::Clock));
  EXPECT_NE(first(1, 2, RunGenerator::Stream::Clock), first(1, 3, RunGenerator::Stream::Clock));
  EXPECT_NE(first(1, 2, RunGenerator::Stream::Clock), first(2, 2, RunGenerator::Stream::Clock));
  EXPECT_NE(first(1, 2, RunGenerator::Stream::Clock), first(1, 2, RunGenerator::Stream::Chooser));
}

}  // namespace
}  // namespace twig
