/*
 * Checks the exit status when a session is ended from outside, by a closed window or a signal,
 * with and without a failure report on screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "formats/key_script.hpp"
#include "platform/null_platform.hpp"
#include "platform/scripted_keys.hpp"
#include "session/exit_status.hpp"
#include "session/run_session.hpp"
#include "session/stop_requested.hpp"

namespace twig {
namespace {

// Once the keys are typed, the window closes or a stop signal comes.
class EndingPlatform final : public NullPlatform {
 public:
  explicit EndingPlatform(bool by_signal) : by_signal_(by_signal) {}
  Key WaitForKey(const Screen& /*screen*/) override {
    if (by_signal_) {
      // Signal 15 gives 143, which is 128 + 15, the shell's way of reporting a signal.
      throw StopRequested(15);
    }
    throw SessionEnd(SessionEnd::Reason::WindowClosed);
  }

 private:
  bool by_signal_;
};

TEST(SessionStatusTest, TheEndOfTheWindowOrASignalTellsWhetherAReportWasShowing) {
  struct Case {
    const char* keys;
    bool by_signal;
    int status;
  };
  // Once the Ctrl+Break has brought up a report, its status wins over both endings, even the
  // signal's 143.
  const Case cases[] = {
      {"n\n", false, kNormalEnd},
      {"n\n", true, 143},
      {"n\n\n\nab{Ctrl+Break}", false, kAfterFailureReport},
      {"n\n\n\nab{Ctrl+Break}", true, kAfterFailureReport},
  };
  for (const Case& c : cases) {
    EndingPlatform ending(c.by_signal);
    // The scripted keys are used up first; the next wait reaches the ending platform, which
    // throws.
    ScriptedKeys keys(ending, ParseKeyScript(c.keys));
    EXPECT_EQ(RunSession(keys, {}), c.status) << c.keys << (c.by_signal ? " signal" : " closed");
  }
}

}  // namespace
}  // namespace twig
