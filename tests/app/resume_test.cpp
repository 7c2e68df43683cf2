/*
 * Runs the whole program on scripted keys and checks that a recorded session can be taken up again
 * at one of its generations. The fixture first plays a five-generation session, which leaves the
 * record s.keys and a folder of snapshots in its scratch folder; the tests then resume from that
 * record and compare traces, records and history pictures with it. Other tests' runs are not
 * shared, since the fixture sets up a new session before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "support/pictures.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::RunProgramIn;
using testing::ScratchFolder;

// Five generations, the second with a view alone and the third with a refused choice.
constexpr const char* kKeys = "N\nR\n\n\nN\n3\nY\n2\n1.5\n\nN\n1\nN\n99\n5\nN\n2\nN\n0\n";
// Pixel height of one generation in a history picture: generation 3 covers y from 378 to 503.
constexpr int kRowPitch = 126;

// Maps file name to whole content, so two folders compare equal only with the same names and the
// same bytes. The directory iterator gives no fixed order; the map sorts by name, which the two
// functions below take as the order of time.
std::map<std::string, std::string> FilesIn(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    files[entry.path().filename().string()] = ReadFile(entry.path());
  }
  return files;
}

// The snapshots of a trace up to and including the one named.
std::map<std::string, std::string> UpTo(std::map<std::string, std::string> files,
                                        const std::string& last) {
  // upper_bound finds the first name after the given one, so that snapshot itself stays: "0012"
  // keeps 0012.txt and drops 0013.txt.
  files.erase(files.upper_bound(last + ".txt"), files.end());
  return files;
}

// The name of the snapshot at which generation N first asks for its parent.
std::string ChoiceSnapshot(const std::map<std::string, std::string>& trace, int generation) {
  // The question can stay on screen over several snapshots. Only the step from not asking to
  // asking counts, so a run of such snapshots is one generation.
  bool asking = false;
  for (const auto& [name, text] : trace) {
    if (!name.ends_with(".txt")) {
      continue;
    }
    const bool choice =
        text.find("\nPlease enter the number of the biomorph you want") != std::string::npos;
    // The short circuit matters: generation is counted down only where a new question begins.
    if (choice && !asking && --generation == 0) {
      return name.substr(0, name.size() - 4);
    }
    asking = choice;
  }
  // Empty when the trace has fewer questions than asked for; callers must check before using the
  // name.
  return {};
}

class ResumeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteFile(folder_ / "keys", kKeys);
    // Parent 4 is chosen at none of the original's five questions (3, 1, 5 after the refused 99,
    // 2, 0), so the branch departs from it wherever it starts.
    testing::WriteFile(folder_ / "branch", "4\nN\n0\n");
    // A fatal failure here keeps the test body from running without its record and trace.
    ASSERT_EQ(RunProgramIn(folder_,
                           "--headless --clock 08:15:00.00 --keys-file keys --record s.keys "
                           "--trace original"),
              0);
    original_ = FilesIn(folder_ / "original");
  }

  ScratchFolder folder_;
  std::map<std::string, std::string> original_;
};

TEST_F(ResumeTest, ResumedRunIsTheOriginalUpToTheGenerationAndItsRecordReplaysAlone) {
  for (int generation = 1; generation <= 5; ++generation) {
    SCOPED_TRACE("generation " + std::to_string(generation));
    // Both folders are compared whole, so snapshots left from the previous round must go first.
    fs::remove_all(folder_ / "resumed");
    fs::remove_all(folder_ / "replayed");
    // Another choice under another clock: the branch's future is its own.
    ASSERT_EQ(
        RunProgramIn(folder_, "--headless --clock 21:00:00.00 --resume s.keys --at-generation " +
                                  std::to_string(generation) +
                                  " --keys-file branch --record branch.keys "
                                  "--trace resumed"),
        0);
    const auto resumed = FilesIn(folder_ / "resumed");
    const std::string at = ChoiceSnapshot(original_, generation);
    ASSERT_FALSE(at.empty());
    EXPECT_EQ(UpTo(resumed, at), UpTo(original_, at));
    EXPECT_NE(resumed, original_);

    // The new record starts with the original's keys and clock readings up to that question.
    const std::string original_record = ReadFile(folder_ / "s.keys");
    const std::string branch_record = ReadFile(folder_ / "branch.keys");
    // Takes the branch's own 25 characters off the end; what is left must match the original
    // record from its first character.
    const std::size_t shared =
        branch_record.size() - std::string("4\n{Clock=21:00:00.00}N\n0\n").size();
    EXPECT_EQ(branch_record.substr(0, shared), original_record.substr(0, shared));
    EXPECT_TRUE(branch_record.ends_with("4\n{Clock=21:00:00.00}N\n0\n")) << branch_record;

    // Replays without --resume and under a third clock. Equal traces show that the replay takes
    // its times from the readings in the record, not from --clock.
    ASSERT_EQ(RunProgramIn(folder_,
                           "--headless --clock 03:00:00.00 --keys-file branch.keys "
                           "--trace replayed"),
              0);
    EXPECT_EQ(FilesIn(folder_ / "replayed"), resumed);
  }
}

TEST_F(ResumeTest, HistoryOfABranchShowsTheSharedPastAndTheNewChoice) {
  ASSERT_EQ(RunProgramIn(folder_,
                         "--headless --clock 21:00:00.00 --resume s.keys "
                         "--at-generation 3 --keys-file branch --record branch.keys"),
            0);
  ASSERT_EQ(RunProgramIn(folder_, "history s.keys --display-pixels -o original.png"), 0);
  ASSERT_EQ(RunProgramIn(folder_, "history branch.keys --display-pixels -o branch.png"), 0);
  const testing::Picture original = testing::ReadPng(folder_ / "original.png");
  const testing::Picture branch = testing::ReadPng(folder_ / "branch.png");
  // Row 0 is the starting biomorph.
  ASSERT_EQ(original.height, 6 * kRowPitch);
  // The start, the three shared generations and the one bred from the new choice make five rows;
  // the original has the start and five generations.
  ASSERT_EQ(branch.height, 5 * kRowPitch);
  // The pictures may differ in width, so rows are compared over the columns both have.
  const int width = std::min(original.width, branch.width);
  auto row = [width](const testing::Picture& picture, int generation) {
    std::vector<bool> pixels;
    for (int y = generation * kRowPitch; y < (generation + 1) * kRowPitch; ++y) {
      for (int x = 0; x < width; ++x) {
        pixels.push_back(picture.Lit(x, y));
      }
    }
    return pixels;
  };
  EXPECT_EQ(row(branch, 0), row(original, 0));
  EXPECT_EQ(row(branch, 1), row(original, 1));
  EXPECT_EQ(row(branch, 2), row(original, 2));
  // The third brood is shared, its parent is not; the fourth is bred from the other parent.
  EXPECT_NE(row(branch, 3), row(original, 3));
  EXPECT_NE(row(branch, 4), row(original, 4));
}

TEST_F(ResumeTest, AGenerationTheRecordDoesNotHoldIsRefusedWithWhatItHolds) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  testing::WriteFile(folder_ / "title.keys", "N\n");
  // Covers both sides of the range 1 to 5, a record with no generation, either option without the
  // other, and a file that does not exist.
  for (const Case& c : {
           Case{"--resume s.keys --at-generation 6",
                "twiglings: 's.keys' holds 5 generations: --at-generation must be from 1 to 5\n"},
           Case{"--resume title.keys --at-generation 1",
                "twiglings: 'title.keys' holds no generation to resume at\n"},
           Case{"--resume s.keys --at-generation 0",
                "twiglings: invalid generation '0': expected a number from 1\n"},
           Case{"--resume s.keys", "twiglings: --resume and --at-generation go together\n"},
           Case{"--at-generation 2", "twiglings: --resume and --at-generation go together\n"},
           Case{"--resume missing.keys --at-generation 1",
                "twiglings: cannot read keys file 'missing.keys': No such file or directory\n"},
       }) {
    EXPECT_EQ(
        RunProgramIn(folder_, std::string("--headless --keys 0 --record new.keys ") + c.arguments),
        2)
        << c.arguments;
    EXPECT_EQ(ReadFile(folder_ / "stderr"), c.message);
    // A refusal must come before the record is opened, or an empty new.keys would be left.
    EXPECT_FALSE(fs::exists(folder_ / "new.keys")) << c.arguments;
  }
}

}  // namespace
}  // namespace twig
