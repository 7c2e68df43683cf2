/*
 * Feeds keys to the real program through pipes, fifos and files, and checks that it takes them as
 * they arrive instead of reading its input to the end first. Some tests hold a live process, type
 * into it and wait for numbered trace snapshots to appear; the others run a shell line and judge
 * the status and the files left behind. Recordings must replay identically, broken key scripts
 * must be reported with their position, and a stop signal must still leave complete output files.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>

#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

namespace fs = std::filesystem;
using testing::AppearsSoon;
using testing::ReadFile;
using testing::RunInFolder;
using testing::RunningProgram;
using testing::ScratchFolder;

// Maps each file name to its contents, so comparing two maps checks names and bytes at once,
// whatever order the directory lists them in.
std::map<std::string, std::string> FilesIn(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    files[entry.path().filename().string()] = ReadFile(entry.path());
  }
  return files;
}

TEST(KeysAsTheyComeTest, KeysFromAPipeAreTakenWhenTheProgramWaits) {
  ScratchFolder folder;
  RunningProgram program(folder, {"--headless", "--trace", "t"});
  program.Type("n\n");
  // The second prompt is shown while the pipe is still open and the next key not yet typed.
  ASSERT_TRUE(AppearsSoon(folder / "t" / "0002.txt"));
  // No third snapshot may exist yet: the program has to be waiting for the key that is typed next.
  EXPECT_FALSE(fs::exists(folder / "t" / "0003.txt"));
  program.Type("\n");
  // Status 3 is the result when the keys run out before the session is over.
  EXPECT_EQ(program.Wait(), 3);
  EXPECT_TRUE(fs::exists(folder / "t" / "0003.txt"));
}

TEST(KeysAsTheyComeTest, ARecordingThroughAPipeReplaysItsClock) {
  ScratchFolder folder;
  testing::WriteFile(folder / "keys", "N\nR\n\n\nY\n1\n1.5\n\nN\n1\nN\n1{Left}\nN\n0\n");
  ASSERT_EQ(RunInFolder(folder,
                        "\"$T\" --headless --clock 08:15:00.00 --keys-file keys --trace a "
                        "--record r.keys >/dev/null"),
            0);
  // The replay is started at a different time of day. The traces can only agree if the clock kept
  // in the recording wins over the --clock option.
  ASSERT_EQ(RunInFolder(folder,
                        "cat r.keys | \"$T\" --headless --clock 20:00:00.00 --trace b "
                        ">/dev/null"),
            0);
  // Guards the comparison below, which two empty folders would also pass.
  EXPECT_GT(FilesIn(folder / "a").size(), 20u);
  EXPECT_EQ(FilesIn(folder / "b"), FilesIn(folder / "a"));
}

TEST(KeysAsTheyComeTest, AnEndlessStreamRunsInBoundedMemory) {
  ScratchFolder folder;
  // The peak resident size after a second of "y" and Enter, about a million keys a second;
  // reading all of standard input first would reach hundreds of megabytes.
  EXPECT_EQ(RunInFolder(folder,
                        "mkfifo keys; yes >keys & feeder=$!; "
                        "\"$T\" --headless <keys >/dev/null 2>stderr & program=$!; "
                        "sleep 1; grep VmHWM /proc/$program/status >peak; kill $program; "
                        "sleep 0.5; kill -9 $program $feeder 2>/dev/null; wait $program"),
            143);
  EXPECT_EQ(ReadFile(folder / "stderr"), "");
  const std::string peak = ReadFile(folder / "peak");
  ASSERT_TRUE(peak.starts_with("VmHWM:")) << peak;
  // The number starts after the six characters of "VmHWM:"; stol skips the blanks before it and
  // stops at the unit.
  EXPECT_LT(std::stol(peak.substr(6)), 100000) << peak;  // kB
}

TEST(KeysAsTheyComeTest, ABadKeyInAStreamEndsTheRunWithAUsageError) {
  ScratchFolder folder;
  // The offset counts from 0: n is 0, the newline 1 and the opening brace 2.
  EXPECT_EQ(RunInFolder(folder, "printf 'n\\n{Nope}' | \"$T\" --headless 2>stderr >/dev/null"), 2);
  EXPECT_EQ(ReadFile(folder / "stderr"),
            "twiglings: bad key script: unknown key name {Nope} at character offset 2\n");
}

TEST(KeysAsTheyComeTest, ARecordCutOffInAKeyReplaysUpToTheCut) {
  ScratchFolder folder;
  // Offsets count characters, not bytes. The two-byte letter is one character, the clock entry
  // fills 4 to 22, y is 23 and the cut key opens at 24.
  testing::WriteFile(folder / "cut.keys", "n\n\xC3\xA9\n{Clock=12:00:00.00}y{Ctrl+Pri");
  EXPECT_EQ(RunInFolder(folder,
                        "\"$T\" --headless --keys-file cut.keys --record again.keys "
                        ">/dev/null 2>stderr"),
            3);
  EXPECT_EQ(ReadFile(folder / "stderr"),
            "twiglings: keys file 'cut.keys' stops in the middle of a key at character offset "
            "24; the keys before it are typed\n");
  // The new record holds the typed keys alone, without the clock entry or the key that was cut.
  EXPECT_EQ(ReadFile(folder / "again.keys"), "n\n\xC3\xA9\ny");
}

struct StopCase {
  const char* name;
  const char* keys;  // typed before the signal
  int signal;
  int status;
};

class StopSignalTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopSignalTest, EndsTheRunWithEverythingSaved) {
  ScratchFolder folder;
  const StopCase& stop = GetParam();
  RunningProgram program(
      folder, {"--headless", "--trace", "t", "--record", "r.keys", "--screenshot", "s.png"});
  program.Type(stop.keys);
  ASSERT_TRUE(AppearsSoon(folder / "t" / "0002.txt"));
  // The second snapshot can appear before the later keys are taken, which matters for the cases
  // that must first reach the failure report.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  program.Signal(stop.signal);
  EXPECT_EQ(program.Wait(), stop.status);
  EXPECT_EQ(ReadFile(folder / "r.keys"), stop.keys);
  // A PNG file has these letters in its second to fourth bytes.
  EXPECT_EQ(ReadFile(folder / "s.png").substr(1, 3), "PNG");
  EXPECT_EQ(ReadFile(folder / "stderr"), "");
}

// At a prompt the status is 128 plus the signal number, so 143 for SIGTERM and 130 for SIGINT. In
// the failure report the run has already failed, and its status 1 stands whichever signal arrives.
INSTANTIATE_TEST_SUITE_P(
    AtAPromptOrInTheReport, StopSignalTest,
    ::testing::Values(StopCase{"TermAtAPrompt", "n\n", SIGTERM, 143},
                      StopCase{"IntAtAPrompt", "n\n", SIGINT, 130},
                      StopCase{"TermInTheFailureReport", "n\n\n\nab{Ctrl+Break}", SIGTERM, 1},
                      StopCase{"IntInTheFailureReport", "n\n\n\nab{Ctrl+Break}", SIGINT, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twig
