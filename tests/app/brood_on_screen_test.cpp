#include "app/run/brood_on_screen.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace twig {
namespace {

struct CountingListener final : ParentChoiceListener {
  void StartingGenesSet(const GeneTable& /*genes*/) override { ++settings; }
  void StartDrawn(const GeneTable& /*genes*/) override { ++starts; }
  void BroodDrawn(const GeneTable& /*genes*/, Integer /*n*/) override { ++broods; }
  void ParentAsked() override { ++questions; }
  void AloneShown(Integer k) override { alone.push_back(k.Value()); }
  void ParentChosen(Integer individual, const GeneTable& /*genes*/) override {
    chosen.push_back(individual.Value());
  }

  int settings = 0;
  int starts = 0;
  int broods = 0;
  int questions = 0;
  std::vector<int> alone;
  std::vector<int> chosen;
};

// In the window the lineage and history listeners sit behind it: they must still hear of the
// start, every brood, question, view and choice.
TEST(BroodOnScreenTest, PassesEveryEventOn) {
  CountingListener next;
  BroodOnScreen brood([](const BroodGenes&) {}, &next);
  const GeneTable genes;
  brood.StartingGenesSet(genes);
  brood.StartDrawn(genes);
  brood.BroodDrawn(genes, 6);
  brood.ParentAsked();
  brood.AloneShown(2);
  brood.AloneClosed();
  brood.ParentChosen(3, genes);
  EXPECT_EQ(next.settings, 1);
  EXPECT_EQ(next.starts, 1);
  EXPECT_EQ(next.broods, 1);
  EXPECT_EQ(next.questions, 1);
  EXPECT_EQ(next.alone, std::vector<int>{2});
  EXPECT_EQ(next.chosen, std::vector<int>{3});
}

// The front end learns each brood's genes, what they were bred from, where each stands, the one
// seen alone, the last parent chosen and the generation, from 1.
TEST(BroodOnScreenTest, TellsTheBroodItsParentAndTheGeneration) {
  std::vector<BroodGenes> told;
  BroodOnScreen brood([&told](const BroodGenes& shown) { told.push_back(shown); }, nullptr);
  GeneTable genes;
  for (Integer row = 1; row <= 3; ++row) {
    genes.Set(row, 1, 3);
    genes.Set(row, 8, 10);
  }
  brood.StartDrawn(genes);
  EXPECT_EQ(told.back().generation, 0);
  EXPECT_EQ(told.back().parent[7], 10);
  genes.Set(2, 8, 11);  // the mutation of individual 2
  brood.BroodDrawn(genes, 3);
  const BroodGenes& first = told.back();
  EXPECT_EQ(first.generation, 1);
  ASSERT_EQ(first.individuals.size(), 3U);
  EXPECT_EQ(first.individuals[1][7], 11);
  EXPECT_EQ(first.before[1][7], 10);
  ASSERT_EQ(first.places.size(), 3U);
  EXPECT_EQ(first.places[1].x, 130);  // below the stem of individual 2, at (130, 70)
  EXPECT_GT(first.places[1].y, 70);
  brood.AloneShown(2);
  EXPECT_EQ(told.back().alone, 2);
  brood.AloneClosed();
  EXPECT_FALSE(told.back().alone);
  for (Integer row = 1; row <= 3; ++row) {
    genes.Set(row, 8, 11);
  }
  brood.ParentChosen(2, genes);
  EXPECT_EQ(told.back().parent[7], 11);
  brood.BroodDrawn(genes, 3);
  EXPECT_EQ(told.back().generation, 2);
}

}  // namespace
}  // namespace twig
