#include "session/listener_pair.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace twig {
namespace {

// Writes each event it hears into one log shared by both listeners, under its own name.
struct LoggingListener final : ParentChoiceListener {
  LoggingListener(std::string name, std::vector<std::string>& log)
      : name(std::move(name)), log(log) {}

  void StartingGenesSet(const GeneTable& /*genes*/) override { Log("genes set"); }
  void StartDrawn(const GeneTable& /*genes*/) override { Log("start drawn"); }
  void BroodDrawn(const GeneTable& /*genes*/, Integer n) override {
    Log("brood of " + std::to_string(n.Value()));
  }
  void ParentAsked() override { Log("parent asked"); }
  void AloneShown(Integer k) override { Log("alone " + std::to_string(k.Value())); }
  void AloneClosed() override { Log("alone closed"); }
  void ParentChosen(Integer individual, const GeneTable& /*genes*/) override {
    Log("chose " + std::to_string(individual.Value()));
  }
  void Log(const std::string& event) { log.push_back(name + ": " + event); }

  std::string name;
  std::vector<std::string>& log;
};

void TellEveryEvent(ParentChoiceListener& listener) {
  const GeneTable genes;
  listener.StartingGenesSet(genes);
  listener.StartDrawn(genes);
  listener.BroodDrawn(genes, 6);
  listener.ParentAsked();
  listener.AloneShown(2);
  listener.AloneClosed();
  listener.ParentChosen(3, genes);
}

// A pairing that dropped an event would starve a listener behind it (the lineage, the history,
// the window's brood) of something it counts on.
TEST(ListenerPairTest, TellsBothOfEveryEventTheFirstFirst) {
  std::vector<std::string> log;
  LoggingListener first("first", log);
  LoggingListener second("second", log);
  ListenerPair pair(&first, &second);
  TellEveryEvent(pair);
  const std::vector<std::string> events = {"genes set",    "start drawn", "brood of 6",
                                           "parent asked", "alone 2",     "alone closed",
                                           "chose 3"};
  std::vector<std::string> expected;
  for (const std::string& event : events) {
    expected.push_back("first: " + event);
    expected.push_back("second: " + event);
  }
  EXPECT_EQ(log, expected);
}

TEST(ListenerPairTest, AnAbsentListenerIsPassedOver) {
  std::vector<std::string> log;
  LoggingListener only("only", log);
  ListenerPair first_absent(nullptr, &only);
  ListenerPair second_absent(&only, nullptr);
  TellEveryEvent(first_absent);
  TellEveryEvent(second_absent);
  EXPECT_EQ(log.size(), 14U);
}

}  // namespace
}  // namespace twig
