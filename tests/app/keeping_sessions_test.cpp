/*
 * Runs the program through the shell with its state folder moved into a scratch folder, and checks
 * when a session is kept, what the kept file holds and how a later run goes on from it. KeptFolder
 * has to be made before the first run, because the program finds the folder through the
 * environment it inherits. Exit code 3 stands for keys that ran out at a question, 2 for a usage
 * error and 0 for a session that was ended.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "app/run/kept_sessions.hpp"
#include "support/program_run.hpp"

namespace twig {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::RunInFolder;
using testing::RunningProgram;
using testing::ScratchFolder;

// Random genes, a view alone and two choices: the clock decides at every step.
constexpr const char* kKeys = "N\nR\n\n\nY\n1\n1\n\nN\n2\nN\n1\n";

// The folder of kept sessions, inside the scratch folder, for the runs of one test.
class KeptFolder {
 public:
  explicit KeptFolder(const ScratchFolder& folder) : state_(folder / "state") {
    const char* old = std::getenv("XDG_STATE_HOME");
    // The text is copied, as the pointer from getenv may no longer hold the old value once setenv
    // has run. An unset variable is kept as nullopt, apart from an empty one, so that the
    // destructor can unset it again.
    old_ = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_STATE_HOME", state_.c_str(), 1);
  }
  // A copy would put the environment back a second time, perhaps in the middle of another test.
  KeptFolder(const KeptFolder&) = delete;
  KeptFolder& operator=(const KeptFolder&) = delete;
  ~KeptFolder() {
    if (old_) {
      ::setenv("XDG_STATE_HOME", old_->c_str(), 1);
    } else {
      ::unsetenv("XDG_STATE_HOME");
    }
  }

  std::vector<fs::path> Sessions() const {
    return KeptSessionsLatestFirst(state_ / "twiglings" / "sessions");
  }

 private:
  fs::path state_;
  std::optional<std::string> old_;
};

TEST(KeepingSessionsTest, AKeptSessionIsWhatRecordWritesAndHeadlessKeepsOnlyWhenAsked) {
  ScratchFolder folder;
  KeptFolder kept(folder);
  testing::WriteFile(folder / "keys", kKeys);
  ASSERT_EQ(RunInFolder(folder, "\"$T\" --headless --keys-file keys >/dev/null"), 3);
  // Looked at before the next run, which does create the state folder.
  EXPECT_FALSE(fs::exists(folder / "state"));
  ASSERT_EQ(RunInFolder(folder,
                        "\"$T\" --headless --keep --keys-file keys --record r.keys "
                        "--trace first >/dev/null"),
            3);
  const std::vector<fs::path> sessions = kept.Sessions();
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(ReadFile(sessions[0]), ReadFile(folder / "r.keys"));
  EXPECT_EQ(RunInFolder(folder, "\"$T\" --headless --keys-file '" + sessions[0].string() +
                                    "' --trace again >/dev/null && diff -r first again"),
            3);
  EXPECT_EQ(RunInFolder(folder, "\"$T\" --headless --keep --no-keep 2>/dev/null"), 2);
}

TEST(KeepingSessionsTest, AKilledSessionLeavesAKeptSessionThatReplaysToItsLastWholeKey) {
  ScratchFolder folder;
  KeptFolder kept(folder);
  testing::WriteFile(folder / "keys", kKeys);
  ASSERT_EQ(RunInFolder(folder,
                        "\"$T\" --headless --keys-file keys --record whole.keys "
                        "--trace first >/dev/null"),
            3);
  const std::string whole = ReadFile(folder / "whole.keys");
  RunningProgram program(folder, {"--headless", "--keep"});
  // Typed with its clock readings, the record comes back as it was into the kept session; the
  // program then waits for a key that never comes.
  program.Type(whole);
  // Lives outside the loop because the checks after the kill use the last listing. The loop looks
  // up to 1000 times, 10 ms apart, so it waits about 10 seconds at most for the file to hold the
  // whole record.
  std::vector<fs::path> sessions;
  for (int tries = 0; tries < 1000; ++tries) {
    sessions = kept.Sessions();
    if (sessions.size() == 1 && ReadFile(sessions[0]) == whole) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // SIGKILL cannot be caught, so the program gets no chance to write anything on its way out: what
  // the file holds now was written while the keys came in.
  program.Signal(SIGKILL);
  // A death by signal is reported the way a shell does it, as 128 plus the signal's number: 128 +
  // 9 = 137.
  EXPECT_EQ(program.Wait(), 128 + SIGKILL);
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(ReadFile(sessions[0]), whole);
  EXPECT_EQ(RunInFolder(folder, "\"$T\" --headless --keys-file '" + sessions[0].string() +
                                    "' --trace again >/dev/null && diff -r first again"),
            3);
}

TEST(KeepingSessionsTest, ContinuingWithNoKeptSessionIsOneLineAndAUsageError) {
  ScratchFolder folder;
  KeptFolder kept(folder);
  EXPECT_EQ(RunInFolder(folder, "\"$T\" --continue --headless 2>err"), 2);
  EXPECT_EQ(ReadFile(folder / "err"), "twiglings: no kept session to continue in '" +
                                          (folder / "state/twiglings/sessions").string() + "'\n");
}

TEST(KeepingSessionsTest, ContinuingGoesOnFromTheLatestSessionsLastBrood) {
  ScratchFolder folder;
  KeptFolder kept(folder);
  testing::WriteFile(folder / "keys", kKeys);
  ASSERT_EQ(RunInFolder(folder, "\"$T\" --headless --keep --keys-file keys >/dev/null"), 3);
  // The session stopped at its last brood's first question; no view, and 0 ends the run.
  ASSERT_EQ(RunInFolder(folder,
                        "\"$T\" --headless --continue --keys 'N\n0\n' "
                        "--record continued.keys >/dev/null"),
            0);
  // The second run is headless without --keep, so the kept file still ends where the first run
  // stopped. The new record must be that text followed by just the two answers typed here.
  EXPECT_EQ(ReadFile(folder / "continued.keys"), ReadFile(kept.Sessions().front()) + "N\n0\n");
}

}  // namespace
}  // namespace twig
