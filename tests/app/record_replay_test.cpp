#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "support/scratch_folder.hpp"

namespace twig {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::ScratchFolder;

// The program itself, run in the folder; returns its exit status.
int RunProgram(const ScratchFolder& folder, const std::string& arguments) {
  const std::string command = "cd '" + folder.Path().string() + "' && '" TWIGLINGS_BINARY "' " +
                              arguments + " </dev/null >stdout 2>stderr";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::map<std::string, std::string> FilesIn(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    files[entry.path().filename().string()] = ReadFile(entry.path());
  }
  return files;
}

// Random starting genes, a view alone, two choices and the end: every step the clock decides.
constexpr const char* kKeys = "N\nR\n\n\nY\n1\n1.5\n\nN\n1\nN\n1{Left}\nN\n0\n";

TEST(RecordReplayTest, RecordedSessionReplaysToTheSameScreensUnderAnotherClock) {
  ScratchFolder folder;
  testing::WriteFile(folder / "keys", kKeys);
  ASSERT_EQ(RunProgram(folder,
                       "--headless --clock 08:15:00.00 --keys-file keys --trace first "
                       "--record session.keys --lineage first.csv"),
            0);
  const std::string recorded = ReadFile(folder / "session.keys");
  // Every key typed, and the clock read for the random genes and for each of the three broods.
  EXPECT_EQ(std::regex_replace(recorded, std::regex(R"(\{Clock=08:15:00\.00\})"), ""), kKeys);
  EXPECT_TRUE(recorded.starts_with("N\nR\n{Clock=08:15:00.00}\n\n{Clock=08:15:00.00}Y\n"))
      << recorded;

  ASSERT_EQ(RunProgram(folder,
                       "--headless --clock 20:00:00.00 --keys-file session.keys --trace replay "
                       "--record again.keys --lineage replay.csv"),
            0);
  EXPECT_GT(FilesIn(folder / "first").size(), 20u);
  EXPECT_EQ(FilesIn(folder / "replay"), FilesIn(folder / "first"));
  EXPECT_EQ(ReadFile(folder / "again.keys"), recorded);
  EXPECT_EQ(ReadFile(folder / "replay.csv"), ReadFile(folder / "first.csv"));

  // Without the clock directives the other clock breeds other biomorphs: the replay's sameness
  // comes from them.
  ASSERT_EQ(RunProgram(folder, "--headless --clock 20:00:00.00 --keys-file keys --trace other"), 0);
  EXPECT_NE(FilesIn(folder / "other"), FilesIn(folder / "first"));
}

TEST(RecordReplayTest, OutputThatCannotBeWrittenStopsTheRunBeforeItStarts) {
  ScratchFolder folder;
  for (const std::string option :
       {"--record missing/session.keys", "--lineage missing/l.csv", "--screenshot missing/s.png"}) {
    EXPECT_EQ(RunProgram(folder, "--headless --keys N --trace t " + option), 2) << option;
    const std::string err = ReadFile(folder / "stderr");
    EXPECT_EQ(err.rfind("twiglings: cannot write ", 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_FALSE(fs::exists(folder / "t")) << option;
  }
}

TEST(RecordReplayTest, BadClockDirectiveIsAUsageError) {
  ScratchFolder folder;
  testing::WriteFile(folder / "bad.keys", "N\n{Clock=25:00:00.00}R\n");
  EXPECT_EQ(RunProgram(folder, "--headless --keys-file bad.keys"), 2);
  EXPECT_NE(ReadFile(folder / "stderr").find("invalid clock directive"), std::string::npos);
}

}  // namespace
}  // namespace twig
