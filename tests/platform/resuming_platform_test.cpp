#include "platform/resuming_platform.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/null_platform.hpp"

namespace twig {
namespace {

constexpr TimeOfDay kOwnClock{7, 0, 0, 0};
constexpr TimeOfDay kRecorded{12, 0, 0, 0};
const Key kRecordedKey{KeyCode::Character, 'r'};
const Key kLiveKey{KeyCode::Character, 'l'};
const Key kBreak{KeyCode::CtrlBreak, 0};

// Counts what reaches it: the live side of a resumed run.
class LivePlatform final : public NullPlatform {
 public:
  int waits = 0;
  int bells = 0;
  int pauses = 0;
  int snapshots = 0;
  int discards = 0;
  bool break_noticed = false;

  void NoticeBreak() {
    break_noticed = true;
    RequestAttention(true);
  }

  Key WaitForKey(const Screen& /*screen*/) override {
    ++waits;
    return kLiveKey;
  }
  void DiscardTypeAhead() override { ++discards; }
  TimeOfDay ReadClock() override { return kOwnClock; }
  void SoundBell() override { ++bells; }
  void Pause(std::chrono::milliseconds /*duration*/) override { ++pauses; }
  void Snapshot(const Screen& /*screen*/) override { ++snapshots; }
  std::optional<Key> Attend(const Screen& /*screen*/) override {
    RequestAttention(false);
    return break_noticed ? std::optional(kBreak) : std::nullopt;
  }
};

// Two recorded keys; the clock first read after the first of them.
RecordedSession TwoKeys() { return {{kRecordedKey, kRecordedKey}, {{1, kRecorded}}}; }

TEST(ResumingPlatformTest, RecordedPartShowsNothingAndTheLivePartEverything) {
  LivePlatform live;
  ResumingPlatform resuming(live, TwoKeys());
  const Screen screen;

  // Before the record's first reading the live clock answers, as in a replay.
  EXPECT_EQ(resuming.ReadClock(), kOwnClock);
  EXPECT_EQ(resuming.WaitForKey(screen), kRecordedKey);
  EXPECT_EQ(resuming.ReadClock(), kRecorded);
  resuming.SoundBell();
  resuming.Pause(std::chrono::milliseconds(400));
  resuming.DiscardTypeAhead();
  live.NoticeBreak();
  EXPECT_TRUE(resuming.NeedsAttention());
  EXPECT_EQ(resuming.Attend(screen), std::nullopt);
  resuming.Snapshot(screen);
  EXPECT_EQ(resuming.WaitForKey(screen), kRecordedKey);
  // Between the last recorded key and the next wait, the clock is still the record's.
  EXPECT_EQ(resuming.ReadClock(), kRecorded);
  EXPECT_EQ(live.waits, 0);
  EXPECT_EQ(live.bells + live.pauses + live.discards, 0);
  EXPECT_EQ(live.snapshots, 1);

  // The hand-over: the break key noticed meanwhile acts now.
  EXPECT_EQ(resuming.WaitForKey(screen), kLiveKey);
  EXPECT_EQ(resuming.ReadClock(), kOwnClock);
  EXPECT_EQ(resuming.Attend(screen), kBreak);
  resuming.SoundBell();
  resuming.Pause(std::chrono::milliseconds(400));
  resuming.DiscardTypeAhead();
  EXPECT_EQ(live.waits, 1);
  EXPECT_EQ(live.bells + live.pauses + live.discards, 3);
}

}  // namespace
}  // namespace twig
