/*
 * Drives the built program through the shell, with scripted keys and without a display, and checks
 * its exit status, its output and the screens it traced. Run writes the keys, starts the program
 * in the test's own folder and leaves stdout, stderr and trace files there for the other helpers
 * to read. Those helpers therefore describe the latest run, and the snapshot helpers need a run
 * with --trace t before them. In these scripts status 0 is a normal end, 1 a break, 2 a usage
 * error and 3 a script that stops before the session is over.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_folder.hpp"
#include "version.hpp"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, with no failure reported.
std::string Slurp(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs the real program in a fresh folder and keeps what it wrote.
class ProgramTest : public ::testing::Test {
 protected:
  int Run(const std::string& arguments, const std::string& keys = "") {
    // The temporary stream closes at the end of this statement, so the keys are on disk before the
    // shell starts. The same file is standard input and can be named by --keys-file keys.
    std::ofstream(folder_ / "keys") << keys;
    // The arguments pass through the shell, so key scripts with braces or line breaks need single
    // quotes. After the cd, relative names such as t or shot.png land in the scratch folder.
    const std::string command = "cd '" + folder_.string() + "' && '" TWIGLINGS_BINARY "' " +
                                arguments + " <keys >stdout 2>stderr";
    const int status = std::system(command.c_str());
    // A program ended by a signal has no exit status; -1 keeps it apart from the real ones.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Out() const { return Slurp(folder_ / "stdout"); }
  std::string Err() const { return Slurp(folder_ / "stderr"); }
  std::string Snapshot(int number, const char* extension = "txt") const {
    char name[24];
    // Number 1 becomes t/0001.txt.
    std::snprintf(name, sizeof name, "t/%04d.%s", number, extension);
    return Slurp(folder_ / name);
  }
  // Row r (1-based) of snapshot n's grid.
  std::string SnapshotRow(int number, int row) const {
    std::istringstream lines(Snapshot(number));
    std::string line;
    // Two lines, mode and cursor, come before the grid, so row 1 is the third line read.
    for (int i = 0; i < row + 2 && std::getline(lines, line); ++i) {
    }
    // Trailing blanks are dropped. For a row of blanks npos + 1 wraps to 0, which gives the empty
    // string the tests compare with.
    return line.substr(0, line.find_last_not_of(' ') + 1);
  }
  int SnapshotCount() const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder_ / "t")) {
      // Only the text files count, because a snapshot may have a .pbm beside its .txt.
      count += entry.path().extension() == ".txt" ? 1 : 0;
    }
    return count;
  }

  // Must stay declared before folder_, which is a reference taken from it during construction.
  twig::testing::ScratchFolder scratch_;
  const fs::path& folder_ = scratch_.Path();
};

TEST_F(ProgramTest, HelpVersionAndUsageErrors) {
  EXPECT_EQ(Run("--help"), 0);
  EXPECT_NE(Out().find("--headless"), std::string::npos);
  EXPECT_EQ(Run("--version"), 0);
  EXPECT_EQ(Out(), "twiglings " + std::string(twig::kVersion) + "\n");
  for (const char* bad :
       {"--bogus", "--clock 24:00:00.00", "--clock 12:00", "--keys", "--headless --keys {Nope}",
        "--keys a --keys-file b", "--headless --keys-file missing-file"}) {
    EXPECT_EQ(Run(bad), 2) << bad;
    const std::string err = Err();
    // Searching backwards from position 0 can match only there, so this tests how the message
    // begins.
    EXPECT_EQ(err.rfind("twiglings: ", 0), 0u) << bad;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << bad << ": " << err;
  }
}

// Headless, a run with no output says once, at its end, how to keep what it showed; one that keeps
// anything, or stopped on a usage error, says nothing of it.
TEST_F(ProgramTest, AHeadlessRunThatKeepsNothingSaysHowToKeepItsScreens) {
  const std::string hint =
      "twiglings: this headless run keeps nothing; --trace DIR keeps its screens, --screenshot "
      "FILE.png the last one, --record FILE.keys its keys\n";
  EXPECT_EQ(Run("--headless --keys 'n{Enter}'"), 3);
  EXPECT_EQ(Err(), hint);
  EXPECT_EQ(Run("--headless --keys 'n{Enter}{Enter}{Enter}{Enter}n{Enter}{Enter}'"), 0);
  EXPECT_EQ(Err(), hint);
  for (const char* keeping :
       {"--trace t", "--screenshot s.png", "--record r.keys", "--lineage l.csv"}) {
    EXPECT_EQ(Run(std::string("--headless --keys 'n{Enter}' ") + keeping), 3) << keeping;
    EXPECT_EQ(Err(), "") << keeping;
  }
  EXPECT_EQ(Run("--headless --keys '{Nope}'"), 2);
  EXPECT_EQ(Err().find("keeps nothing"), std::string::npos);
}

TEST_F(ProgramTest, FirstSnapshotHoldsTheBannerAndTheQuestion) {
  EXPECT_EQ(Run("--headless --keys 'n{Enter}' --trace t"), 3);
  const std::string first = Snapshot(1);
  // The question on row 23 is 58 characters long with its two leading blanks; one blank follows,
  // and the cursor waits in column 60.
  EXPECT_EQ(first.rfind("mode: text\ncursor: 23 60\n", 0), 0u);
  EXPECT_EQ(
      SnapshotRow(1, 1), "╔" + [] {
        std::string s;
        // The bar takes several bytes in UTF-8, so it is appended as a string 75 times. The title
        // row has the same width: 33 + 9 + 33 = 75.
        for (int i = 0; i < 75; ++i) s += "═";
        return s;
      }() + "╗");
  EXPECT_EQ(SnapshotRow(1, 3),
            "║" + std::string(33, ' ') + "TWIGLINGS" + std::string(33, ' ') + "║");
  EXPECT_EQ(SnapshotRow(1, 22), "");
  EXPECT_EQ(SnapshotRow(1, 23), "  Do you want to define the initial gene values yourself ?");
  EXPECT_EQ(SnapshotRow(2, 10), "");
  EXPECT_EQ(SnapshotRow(2, 4), "Do you want these or a random selection ?");
}

TEST_F(ProgramTest, WholeScriptedRunEndsNormallyWithTheSameSnapshotsEveryTime) {
  const std::string keys = "n\n\n\n\ny\n1\n2\n\ny\n3\n0.5\n\nn\n4\ny\n2\n-1\n\nn\n\n";
  const std::string arguments = "--headless --clock 12:00:00.00 --keys-file keys --trace t";
  EXPECT_EQ(Run(arguments, keys), 0);
  const int count = SnapshotCount();
  std::vector<std::string> first;
  for (int i = 1; i <= count; ++i) {
    first.push_back(Snapshot(i) + Snapshot(i, "pbm"));
  }
  EXPECT_EQ(SnapshotRow(3, 10), "Press RETURN to show this biomorph ?");
  EXPECT_EQ(SnapshotRow(count, 1), "");  // the normal end: cleared just before the switch back
  // Old snapshots must go first, or a file that the second run failed to write could be matched by
  // its own leftover.
  fs::remove_all(folder_ / "t");
  EXPECT_EQ(Run(arguments, keys), 0);
  ASSERT_EQ(SnapshotCount(), count);
  for (int i = 1; i <= count; ++i) {
    EXPECT_EQ(Snapshot(i) + Snapshot(i, "pbm"), first[i - 1]);
  }
}

TEST_F(ProgramTest, BreakDuringTheRunEndsInTheReportAndStatusOne) {
  // The x after the break answers "Hit any key", which lets the program finish with status 1.
  EXPECT_EQ(Run("--headless --keys 'n\n\n\nab{Ctrl+Break}x' --trace t"), 1);
  const int last = SnapshotCount();
  EXPECT_EQ(SnapshotRow(last, 1), "Press RETURN to start ? ab*Break*");
  EXPECT_EQ(SnapshotRow(last, 2), "Hit any key to return to system");
}

TEST_F(ProgramTest, TypedGenesThatOverflowEndInTheOverflowReport) {
  // No key is left for the report's final prompt, hence status 3. The address in the report is not
  // compared, only the text before it.
  EXPECT_EQ(Run("--headless --keys 'y\n1\n2\n300\n300\n1\n0\n0\n10\n\n' --trace t"), 3);
  const int last = SnapshotCount();
  EXPECT_EQ(SnapshotRow(last, 2).rfind(
                "Overflow in line No line number in module TWIGLG   at address ", 0),
            0u);
  EXPECT_EQ(SnapshotRow(last, 4), "Hit any key to return to system");
}

TEST_F(ProgramTest, PrintScreenCopiesConsoleTextToStandardOutputUntilPressedAgain) {
  EXPECT_EQ(Run("--headless --keys 'n{Ctrl+PrintScreen}\n{Ctrl+PrintScreen}r\n'"), 3);
  // The copy starts with the answer n, not with the question before it, and stops before the r
  // typed after the second press.
  EXPECT_EQ(Out(),
            "n\nThe default initial values are:\n6,2,8,1,2,135,90,10\n\n"
            "Do you want these or a random selection ? ");
  // The key that ends a pause is still watched.
  EXPECT_EQ(Run("--headless --keys 'n{Ctrl+NumLock}{Ctrl+PrintScreen}\n'"), 3);
  // 33 characters are the n, its line break and the 31 of the heading.
  EXPECT_EQ(Out().substr(0, 33), "n\nThe default initial values are:");
}

TEST_F(ProgramTest, ScreenshotIsWrittenAtTheEnd) {
  EXPECT_EQ(Run("--headless --keys 'n\n' --screenshot shot.png"), 3);
  // A PNG file starts with a byte that is not text, followed by these three letters.
  EXPECT_EQ(Slurp(folder_ / "shot.png").substr(1, 3), "PNG");
}

}  // namespace
