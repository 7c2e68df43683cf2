#include "app/run/generation_title.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace twig {
namespace {

struct CountingListener final : ParentChoiceListener {
  void StartDrawn(const GeneTable& /*genes*/) override { ++starts; }
  void BroodDrawn(const GeneTable& /*genes*/, Integer /*n*/) override { ++broods; }
  void ParentAsked() override { ++questions; }
  void ParentChosen(Integer individual, const GeneTable& /*genes*/) override {
    chosen.push_back(individual.Value());
  }

  int starts = 0;
  int broods = 0;
  int questions = 0;
  std::vector<int> chosen;
};

// In the window the lineage and history listeners sit behind the title: they must still hear
// of the start, every brood, question and choice.
TEST(GenerationTitleTest, NamesEachBroodsGenerationAndPassesEveryEventOn) {
  std::vector<int> shown;
  const auto show = [&shown](int generation) { shown.push_back(generation); };
  CountingListener next;
  GenerationTitle title(show, &next);
  const GeneTable genes;
  title.StartDrawn(genes);
  EXPECT_TRUE(shown.empty());  // no generation before the first brood
  title.BroodDrawn(genes, 6);
  title.ParentAsked();
  title.ParentChosen(3, genes);
  title.BroodDrawn(genes, 6);
  title.ParentAsked();
  title.ParentChosen(5, genes);
  title.BroodDrawn(genes, 4);
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(next.starts, 1);
  EXPECT_EQ(next.broods, 3);
  EXPECT_EQ(next.questions, 2);
  EXPECT_EQ(next.chosen, (std::vector<int>{3, 5}));

  GenerationTitle alone(show, nullptr);
  alone.BroodDrawn(genes, 1);
  alone.ParentChosen(1, genes);
  EXPECT_EQ(shown.back(), 1);
}

}  // namespace
}  // namespace twig
