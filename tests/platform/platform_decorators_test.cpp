/*
 * Tests the platform decorators, each wrapped around a small fake that stands for the real
 * keyboard and clock. Calls go to the decorator, which answers itself or passes them to the fake,
 * and the tests compare the results, the recorded text or the files written. Attention takes a
 * path of its own: the fake raises a flag, the decorator is expected to show it through
 * NeedsAttention, and Attend collects the key and clears the flag. The end of the keys is
 * signalled by a SessionEnd exception, which has to pass through the decorators to the caller.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/fixed_clock.hpp"
#include "platform/null_platform.hpp"
#include "platform/recording_platform.hpp"
#include "platform/replaying_platform.hpp"
#include "platform/scripted_keys.hpp"
#include "platform/tracing.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

using testing::ScratchFolder;

// The four times differ from one another, so a reading shows which source answered: this one is
// the fake's default and the others are set by the tests.
constexpr TimeOfDay kOwnClock{7, 0, 0, 0};
constexpr TimeOfDay kNoon{12, 0, 0, 0};
constexpr TimeOfDay kEvening{18, 30, 15, 5};
constexpr TimeOfDay kLate{23, 59, 59, 99};

// Keys from a list, a clock from a list, and a break key noticed between statements on request.
class FakePlatform final : public NullPlatform {
 public:
  std::vector<Key> keys;
  // Must hold at least one time, since ReadClock indexes it without a check and takes its size
  // less one.
  std::vector<TimeOfDay> clock = {kOwnClock};
  std::optional<Key> noticed;
  int attend_calls = 0;

  // Stands for a key arriving while the program runs: the key is stored and the flag raised, and
  // both stay until Attend.
  void Notice(Key key) {
    noticed = key;
    RequestAttention(true);
  }

  Key WaitForKey(const Screen& /*screen*/) override {
    if (next_key_ == keys.size()) {
      // Running out of keys ends the session by exception, so a test that waits once too often
      // stops instead of hanging.
      throw SessionEnd(SessionEnd::Reason::KeysExhausted);
    }
    return keys[next_key_++];
  }
  TimeOfDay ReadClock() override {
    const TimeOfDay time = clock[next_reading_];
    // The index stops at the last entry, which then repeats: with noon and evening listed, three
    // readings give noon, evening, evening.
    next_reading_ = std::min(next_reading_ + 1, clock.size() - 1);
    return time;
  }
  std::optional<Key> Attend(const Screen& /*screen*/) override {
    ++attend_calls;
    RequestAttention(false);
    // Hands the key over and empties the slot in one step, so a second call without a new Notice
    // returns nothing.
    return std::exchange(noticed, std::nullopt);
  }

 private:
  std::size_t next_key_ = 0;
  std::size_t next_reading_ = 0;
};

// One blank screen serves all the calls, as the fakes here ignore the screen they are given.
const Screen kScreen;

TEST(RecordingPlatformTest, WritesKeysAndClockReadingsAsTheyHappen) {
  FakePlatform inner;
  inner.keys = {{KeyCode::Character, 'a'}, {KeyCode::Enter}, {KeyCode::Character, '{'}};
  inner.clock = {kNoon, kEvening};
  std::vector<std::string> pieces;
  RecordingPlatform recording(inner,
                              [&pieces](std::string_view piece) { pieces.emplace_back(piece); });

  EXPECT_EQ(recording.ReadClock(), kNoon);
  EXPECT_EQ(recording.WaitForKey(kScreen).value, 'a');
  // The break check sees the inner platform's own flag.
  EXPECT_FALSE(recording.NeedsAttention());
  inner.Notice({KeyCode::CtrlBreak});
  EXPECT_TRUE(recording.NeedsAttention());
  EXPECT_EQ(recording.Attend(kScreen), Key{KeyCode::CtrlBreak});
  // Attend must reach the inner platform exactly once, or a key could be swallowed or asked for
  // twice.
  EXPECT_EQ(inner.attend_calls, 1);
  recording.WaitForKey(kScreen);
  recording.ReadClock();
  // The fake's clock has reached its last entry, so this reading repeats the evening. It is still
  // expected in the record, one directive for each reading.
  recording.ReadClock();
  recording.WaitForKey(kScreen);
  EXPECT_THROW(recording.WaitForKey(kScreen), SessionEnd);

  // One piece per key or directive, so a file cut at a failed write still ends at a whole one.
  EXPECT_EQ(pieces, (std::vector<std::string>{"{Clock=12:00:00.00}", "a", "{Ctrl+Break}", "\n",
                                              "{Clock=18:30:15.05}", "{Clock=18:30:15.05}", "{{"}));
}

// Steps of a replay: 'k' takes a key by waiting, 'a' one noticed between statements, 'c' reads
// the clock.
struct ReplayCase {
  const char* name;
  // Each setting pairs a count of keys already taken with the time that holds from there: {2,
  // kEvening} is due once two keys have been taken.
  std::vector<ClockSetting> settings;
  std::string steps;
  std::vector<TimeOfDay> readings;
};

// In the second case the first reading comes before any key and gives noon. After two keys both
// settings at place 2 are due, so the next readings give evening, then late, and late stays for
// the last one.
TEST(ReplayingPlatformTest, GivesEachReadingTheSettingOfItsPlaceAmongTheKeys) {
  const ReplayCase cases[] = {
      {"one setting holds for every later reading", {{0, kNoon}}, "ckcc", {kNoon, kNoon, kNoon}},
      {"two settings at one place go one per reading",
       {{0, kNoon}, {2, kEvening}, {2, kLate}},
       "ckkccc",
       {kNoon, kEvening, kLate, kLate}},
      {"before the first setting the inner clock answers", {{1, kNoon}}, "ckc", {kOwnClock, kNoon}},
      {"a setting passed by is overtaken by a later one",
       {{1, kNoon}, {2, kEvening}},
       "kkkc",
       {kEvening}},
      {"keys noticed between statements count", {{1, kNoon}}, "cac", {kOwnClock, kNoon}},
  };
  for (const ReplayCase& c : cases) {
    FakePlatform inner;
    // Eight keys are more than any case takes, so the fake never ends the session, and which key
    // it is does not matter to the places.
    inner.keys.assign(8, {KeyCode::Enter});
    ReplayingPlatform replaying(inner, c.settings);
    std::vector<TimeOfDay> readings;
    for (const char step : c.steps) {
      if (step == 'k') {
        replaying.WaitForKey(kScreen);
      } else if (step == 'a') {
        inner.Notice({KeyCode::CtrlNumLock});
        // Attend has to return the key here, as otherwise it would not count as taken and the
        // later places would shift.
        ASSERT_TRUE(replaying.Attend(kScreen).has_value()) << c.name;
      } else {
        readings.push_back(replaying.ReadClock());
      }
    }
    EXPECT_EQ(readings, c.readings) << c.name;
  }
}

TEST(ScriptedKeysTest, TypesTheScriptFirstThenTheInnerKeyboardAndKeepsItThroughADiscard) {
  FakePlatform inner;
  inner.keys = {{KeyCode::Character, 'k'}};
  ScriptedKeys scripted(inner, {{KeyCode::Character, 's'}, {KeyCode::CtrlBreak}});
  EXPECT_EQ(scripted.WaitForKey(kScreen).value, 's');
  // The discard falls between two scripted keys. The break key must still come next, and the inner
  // keyboard only after it.
  scripted.DiscardTypeAhead();
  EXPECT_EQ(scripted.WaitForKey(kScreen).code, KeyCode::CtrlBreak);
  EXPECT_EQ(scripted.WaitForKey(kScreen).value, 'k');
  EXPECT_THROW(scripted.WaitForKey(kScreen), SessionEnd);
  inner.Notice({KeyCode::CtrlNumLock});
  EXPECT_TRUE(scripted.NeedsAttention());
}

// The inner clock would answer with its own default, so a reading passed through would be noticed.
TEST(FixedClockTest, EveryReadingIsTheFixedTime) {
  FakePlatform inner;
  FixedClock clock(inner, kLate);
  EXPECT_EQ(clock.ReadClock(), kLate);
  EXPECT_EQ(clock.ReadClock(), kLate);
}

// A session that ends because the window closed leaves no extra picture; one whose keys ran out
// ends with the screen that waited.
class EndingPlatform final : public NullPlatform {
 public:
  // The reason is given by the test, so one class can end a session in either way at its first
  // wait.
  explicit EndingPlatform(SessionEnd::Reason reason) : reason_(reason) {}
  Key WaitForKey(const Screen& /*screen*/) override { throw SessionEnd(reason_); }

 private:
  SessionEnd::Reason reason_;
};

TEST(TracingTest, WritesEverySnapshotAndTheScreenThatWaitedWhenTheKeysRanOut) {
  // Both cases take two snapshots. Exhausted keys add the waiting screen, which makes three, while
  // a closed window leaves the two.
  const std::pair<SessionEnd::Reason, int> cases[] = {{SessionEnd::Reason::KeysExhausted, 3},
                                                      {SessionEnd::Reason::WindowClosed, 2}};
  for (const auto& [reason, pictures] : cases) {
    ScratchFolder folder;
    EndingPlatform inner(reason);
    Tracing tracing(inner, TraceWriter(folder.Path()));
    tracing.Snapshot(kScreen);
    tracing.Snapshot(kScreen);
    EXPECT_THROW(tracing.WaitForKey(kScreen), SessionEnd);
    // The files are counted while the tracing object is still alive, so a picture has to be on
    // disk by the time the exception arrives.
    const auto written = std::distance(std::filesystem::directory_iterator(folder.Path()), {});
    EXPECT_EQ(written, pictures) << pictures;
  }
}

}  // namespace
}  // namespace twig
