#include "session/kept_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/key_script.hpp"

namespace twig {
namespace {

constexpr TimeOfDay kNine{9, 0, 0, 0};
constexpr TimeOfDay kTen{10, 0, 0, 0};

// What the sinks were told, written out: "+piece" for each piece appended, "branch:past" for each
// branch.
class SinkLog final : public LineSink {
 public:
  void Append(std::string_view piece) override { log.push_back("+" + std::string(piece)); }
  void Branch(std::string_view past) override { log.push_back("branch:" + std::string(past)); }
  std::vector<std::string> log;
};

Key Typed(char c) { return ParseKeyScript(std::string(1, c)).front(); }

void Type(KeptLine& line, std::string_view keys) {
  for (const Key& key : ParseKeyScript(keys)) {
    line.KeyTaken(key);
  }
}

// Two generations: "a", the clock, a brood, "1" chosen; the clock, a brood, "2" typed.
void PlayTwoGenerations(KeptLine& line) {
  Type(line, "a");
  line.ClockRead(kNine);
  line.BroodDrawn({}, 1);
  Type(line, "1");
  line.ClockRead(kTen);
  line.BroodDrawn({}, 1);
  Type(line, "2");
}

// A new line of two generations, written to the sink.
class KeptLineTest : public ::testing::Test {
 protected:
  KeptLineTest() {
    line.AddSink(sink);
    PlayTwoGenerations(line);
  }

  // A run that replays the line from its start, as far as its first brood; the sink is cleared.
  void ReplayToTheFirstBrood() {
    sink.log.clear();
    line.Rewind();
    Type(line, "a");
    line.ClockRead(kNine);
    line.BroodDrawn({}, 1);
  }

  SinkLog sink;
  KeptLine line;
};

TEST_F(KeptLineTest, ANewLineIsWrittenPieceByPieceAsItIsPlayed) {
  EXPECT_EQ(sink.log, (std::vector<std::string>{"+a", "+{Clock=09:00:00.00}", "+1",
                                                "+{Clock=10:00:00.00}", "+2"}));
  EXPECT_EQ(line.Generation(), 2);
  EXPECT_EQ(line.Generations(), 2);
  EXPECT_EQ(FormatRecordedSession(line.UpToBrood(1)), "a{Clock=09:00:00.00}");
  EXPECT_EQ(FormatRecordedSession(line.UpToBrood(2)), "a{Clock=09:00:00.00}1{Clock=10:00:00.00}");
}

TEST_F(KeptLineTest, AReplayThatFollowsTheLineWritesNothingAndKeepsItsFuture) {
  ReplayToTheFirstBrood();
  EXPECT_TRUE(sink.log.empty());
  EXPECT_EQ(line.Generation(), 1);
  EXPECT_EQ(line.Generations(), 2);  // Forward can go to the second brood
}

TEST_F(KeptLineTest, AKeyThatDiffersBranchesWithTheSharedPastAndDropsTheOldFuture) {
  ReplayToTheFirstBrood();
  Type(line, "3");
  EXPECT_EQ(sink.log, (std::vector<std::string>{"branch:a{Clock=09:00:00.00}", "+3"}));
  // The brood stood before the key that differed, so it stays the line's; the second is gone.
  EXPECT_EQ(line.Generations(), 1);
  line.ClockRead(kTen);
  line.BroodDrawn({}, 1);
  EXPECT_EQ(FormatRecordedSession(line.UpToBrood(2)), "a{Clock=09:00:00.00}3{Clock=10:00:00.00}");
}

TEST_F(KeptLineTest, AClockReadingThatDiffersBranchesBeforeItsBrood) {
  ReplayToTheFirstBrood();
  Type(line, "1");
  line.ClockRead(kNine);
  EXPECT_EQ(sink.log,
            (std::vector<std::string>{"branch:a{Clock=09:00:00.00}1", "+{Clock=09:00:00.00}"}));
  EXPECT_EQ(line.Generations(), 1);
}

TEST(KeptLineFromAFileTest, IsWrittenWholeOnlyOnceItGrows) {
  SinkLog sink;
  KeptLine line(ParseRecordedSession("a{Clock=09:00:00.00}1"));
  line.AddSink(sink);
  Type(line, "a");
  line.ClockRead(kNine);
  Type(line, "1");
  EXPECT_TRUE(sink.log.empty());
  line.KeyTaken(Typed('b'));
  EXPECT_EQ(sink.log, (std::vector<std::string>{"branch:a{Clock=09:00:00.00}1", "+b"}));
}

}  // namespace
}  // namespace twig
