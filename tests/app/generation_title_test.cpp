#include "app/generation_title.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace twig {
namespace {

struct TitledWindow final : WindowPlatform {
  Key WaitForKey(const Screen& /*screen*/) override { return {}; }
  void DiscardTypeAhead() override {}
  TimeOfDay ReadClock() override { return {}; }
  void SoundBell() override {}
  void Pause(std::chrono::milliseconds /*duration*/) override {}
  void PrinterWrite(std::uint8_t /*byte*/) override {}
  void Snapshot(const Screen& /*screen*/) override {}
  std::optional<Key> Attend(const Screen& /*screen*/) override { return std::nullopt; }
  void ShowGeneration(int generation) override { shown.push_back(generation); }

  std::vector<int> shown;
};

struct CountingListener final : ParentChoiceListener {
  void BroodDrawn(const GeneTable& /*genes*/, Integer /*n*/) override { ++broods; }
  void ParentChosen(Integer individual, const GeneTable& /*genes*/) override {
    chosen.push_back(individual.Value());
  }

  int broods = 0;
  std::vector<int> chosen;
};

// In the window the lineage and history listeners sit behind the title: they must still hear
// of every brood and every choice.
TEST(GenerationTitleTest, NamesEachBroodsGenerationAndPassesEveryEventOn) {
  TitledWindow window;
  CountingListener next;
  GenerationTitle title(window, &next);
  const GeneTable genes;
  EXPECT_TRUE(window.shown.empty());  // no generation before the first brood
  title.BroodDrawn(genes, 6);
  title.ParentChosen(3, genes);
  title.BroodDrawn(genes, 6);
  title.ParentChosen(5, genes);
  title.BroodDrawn(genes, 4);
  EXPECT_EQ(window.shown, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(next.broods, 3);
  EXPECT_EQ(next.chosen, (std::vector<int>{3, 5}));

  GenerationTitle alone(window, nullptr);
  alone.BroodDrawn(genes, 1);
  alone.ParentChosen(1, genes);
  EXPECT_EQ(window.shown.back(), 1);
}

}  // namespace
}  // namespace twig
