#include "platform/watch_pacing.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "formats/key_script.hpp"
#include "platform/null_platform.hpp"

namespace twig {
namespace {

constexpr std::chrono::milliseconds kPace{700};

// A keyboard on which each moment is a key or, written "~", a pace going by with nothing typed.
class Moments final : public NullPlatform {
 public:
  explicit Moments(std::string_view moments) {
    for (const Key& key : ParseKeyScript(moments)) {
      moments_.push_back(key == Key{KeyCode::Character, '~'} ? std::nullopt
                                                             : std::optional<Key>(key));
    }
  }

  // A wait with no end sees time go by and waits on.
  Key WaitForKey(const Screen& /*screen*/) override {
    for (;;) {
      if (const std::optional<Key> key = Next()) {
        return *key;
      }
    }
  }

  std::optional<Key> WaitWithin(std::chrono::milliseconds most) {
    EXPECT_EQ(most, kPace);
    return Next();
  }

 private:
  std::optional<Key> Next() {
    if (moments_.empty()) {
      throw SessionEnd(SessionEnd::Reason::KeysExhausted);
    }
    const std::optional<Key> next = moments_.front();
    moments_.pop_front();
    return next;
  }

  std::deque<std::optional<Key>> moments_;
};

struct PacingCase {
  const char* name;
  const char* moments;
  int broods_ahead;     // Forward or Back taken before the keyboard takes over
  const char* program;  // the keys the program gets
};

class WatchPacingTest : public ::testing::TestWithParam<PacingCase> {};

TEST_P(WatchPacingTest, GivesTheProgramTheseKeys) {
  const PacingCase& pacing = GetParam();
  Moments moments(pacing.moments);
  std::vector<Key> taken;
  WatchPacing watch(
      moments,
      [&moments](const Screen& /*screen*/, std::chrono::milliseconds most) {
        return moments.WaitWithin(most);
      },
      kPace, [&] { return static_cast<int>(taken.size()) < pacing.broods_ahead; });
  const Screen screen;
  try {
    for (;;) {
      taken.push_back(watch.WaitForKey(screen));
    }
  } catch (const SessionEnd& /*end*/) {
    // Every moment has gone by.
  }
  EXPECT_EQ(FormatKeyScript(taken), pacing.program);
}

INSTANTIATE_TEST_SUITE_P(
    Watching, WatchPacingTest,
    ::testing::Values(PacingCase{"EachBroodStandsForThePace", "~~", 9, "{F3}{F3}"},
                      PacingCase{"SpacePausesUntilSpaceAgain", " ~~~ ~", 9, "{F3}"},
                      PacingCase{"StepsWhilePausedKeepThePause", " {F2}~~{F3}~~ ~", 9,
                                 "{F2}{F3}{F3}"},
                      PacingCase{"OtherKeysArePassedOver", "x\n~{F2}", 9, "{F3}{F2}"},
                      PacingCase{"TheKeyboardTakesOverWithNothingAhead", "~~a ~\n", 1, "{F3}a \n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twig
