/*
 * Checks that the program does not damage files through its record, lineage, trace and picture
 * outputs. The tests run it through a shell in a scratch folder holding known inputs, then compare
 * exit status, stderr and the bytes left on disk. They cover wrong arguments, outputs that are
 * also inputs under another name, writes cut off by a size limit, pipes, and a lineage with an
 * unfinished last line. In these tests status 2 goes with a refusal, 3 with keys that run out and
 * 4 with a failed write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::RunInFolder;
using testing::ScratchFolder;
using testing::WriteFile;

const std::string kHeader =
    "generation,individual,gene1,gene2,gene3,gene4,gene5,gene6,gene7,gene8,gene9\n";
// Holds one finished row, so a lineage that was emptied or added to no longer compares equal.
const std::string kLineage = kHeader + "1,3,6,2,8,1,2,135,90,10,0\n";
// A whole session with two choices of parent.
constexpr const char* kWholeSession = "N\nR\n\n\nY\n1\n1.5\n\nN\n1\nN\n1{Left}\nN\n0\n";

class SafeOutputsTest : public ::testing::Test {
 protected:
  // Also called in the middle of a test to restore the files. That works because
  // create_directories accepts a folder that already exists.
  void SetUp() override {
    WriteFile(folder_ / "s.keys", "n\n");
    WriteFile(folder_ / "l.csv", kLineage);
    WriteFile(folder_ / "whole.keys", kWholeSession);
    fs::create_directories(folder_ / "dir");
  }

  // Runs the program with stdin, stdout and stderr kept in files of the folder.
  int Run(const std::string& arguments) const {
    // Standard input is s.keys in each of these runs, so --record s.keys with no other source of
    // keys names the program's own input. The shell expands $T to the program's path.
    return RunInFolder(folder_, "\"$T\" " + arguments + " <s.keys >stdout 2>stderr");
  }
  std::string Err() const { return ReadFile(folder_ / "stderr"); }

  ScratchFolder folder_;
};

TEST_F(SafeOutputsTest, AUsageErrorLeavesEveryOutputAsItWas) {
  for (const std::string bad :
       {"--headless --keys '{Nope}'", "--headless --keys-file missing",
        "--headless --keys-file dir", "--headless --clock 25:00:00.00",
        "--headless --keys n --screenshot dir", "--headless --keys n --screenshot missing/s.png"}) {
    // The bad argument comes first and the outputs after it, so an output opened while arguments
    // are still being checked would show as a changed file.
    const std::string outputs = " --record s.keys --lineage l.csv --trace t";
    EXPECT_EQ(Run(bad + outputs), 2) << bad;
    EXPECT_EQ(ReadFile(folder_ / "s.keys"), "n\n") << bad;
    EXPECT_EQ(ReadFile(folder_ / "l.csv"), kLineage) << bad;
    EXPECT_FALSE(fs::exists(folder_ / "t")) << bad;
    fs::remove_all(folder_ / "t");
    // Puts the inputs back, so damage from one case is not reported again by the next.
    SetUp();
  }
  // No display: the window cannot open, and the recording is still whole.
  EXPECT_EQ(RunInFolder(folder_,
                        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 \"$T\" --keys n "
                        "--record s.keys --lineage l.csv </dev/null >stdout 2>stderr"),
            2);
  EXPECT_EQ(ReadFile(folder_ / "s.keys"), "n\n");
  EXPECT_EQ(ReadFile(folder_ / "l.csv"), kLineage);
}

TEST_F(SafeOutputsTest, AnOutputThatIsAnInputIsRefusedByItsIdentity) {
  // A relative link target is resolved from the link's own folder, so these links lead to the
  // files beside them.
  fs::create_symlink("s.keys", folder_ / "link.csv");
  fs::create_symlink("l.csv", folder_ / "l.keys");
  fs::create_symlink("whole.keys", folder_ / "whole.csv");
  struct Case {
    std::string arguments;
    std::string message;
  };
  // The pairs differ in spelling (./, dir/.., a link, standard input) but reach one file, so
  // comparing path texts would miss them. The message gives the first file's name as it was typed.
  for (const Case& refused : std::initializer_list<Case>{
           {"--keys-file s.keys --record s.keys",
            "'s.keys' is both the keys file and the record file"},
           {"--keys-file ./s.keys --lineage link.csv",
            "'./s.keys' is both the keys file and the lineage file"},
           {"--record s.keys", "standard input is both the keys file and the record file"},
           {"--keys n --record l.keys --lineage ./dir/../l.csv",
            "'l.keys' is both the record file and the lineage file"},
           {"--keys n --resume whole.keys --at-generation 1 --record ./whole.keys",
            "'whole.keys' is both the resumed record and the record file"},
           {"--keys n --resume whole.keys --at-generation 1 --lineage whole.csv",
            "'whole.keys' is both the resumed record and the lineage file"},
       }) {
    EXPECT_EQ(Run("--headless " + refused.arguments), 2) << refused.arguments;
    EXPECT_EQ(Err(), "twiglings: " + refused.message + "\n");
    EXPECT_EQ(ReadFile(folder_ / "s.keys"), "n\n");
    EXPECT_EQ(ReadFile(folder_ / "whole.keys"), kWholeSession);
  }
}

// A picture replaces its output whole, so an input named as the output would be lost.
TEST_F(SafeOutputsTest, APictureOutputThatIsAnInputIsRefused) {
  WriteFile(folder_ / "genes.png", "6,2,8,1,2,135,90,10\n");
  WriteFile(folder_ / "film.gif", kLineage);
  fs::copy_file(folder_ / "whole.keys", folder_ / "session.svg");
  fs::create_symlink("genes.png", folder_ / "link.png");
  struct Case {
    std::string arguments;
    std::string message;
  };
  for (const Case& refused : std::initializer_list<Case>{
           {"render --genes-file genes.png -o genes.png",
            "'genes.png' is both the genes file and the output file"},
           {"render --brood --genes 1,1,1,1,1,1,1,1 --genes-file ./genes.png -o link.png",
            "'./genes.png' is both the genes file and the output file"},
           {"render --lineage film.gif -o ./film.gif",
            "'film.gif' is both the lineage file and the output file"},
           {"history session.svg -o dir/../session.svg",
            "'session.svg' is both the session record and the output file"},
           {"history - -o session.svg <session.svg",
            "standard input is both the session record and the output file"},
       }) {
    // Not through Run: its <s.keys would come after the <session.svg of the last case, and a shell
    // lets the last redirection win.
    EXPECT_EQ(RunInFolder(folder_, "\"$T\" " + refused.arguments + " >stdout 2>stderr"), 2)
        << refused.arguments;
    EXPECT_EQ(Err(), "twiglings: " + refused.message + "\n");
    EXPECT_EQ(ReadFile(folder_ / "genes.png"), "6,2,8,1,2,135,90,10\n");
    EXPECT_EQ(ReadFile(folder_ / "film.gif"), kLineage);
    EXPECT_EQ(ReadFile(folder_ / "session.svg"), kWholeSession);
    // Writing a new file over the name would have turned the link into a regular file.
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.png"));
  }
}

// The first snapshot removes the snapshots of an earlier run and later ones replace their names,
// so no file of the run may be one of them.
TEST_F(SafeOutputsTest, AFileOfTheRunThatIsASnapshotOfTheTraceIsRefused) {
  fs::create_directories(folder_ / "t");
  WriteFile(folder_ / "t" / "0001.txt", "n\n");
  // A hard link has no target path to resolve; only the identity of the file shows that it is the
  // snapshot.
  fs::create_hard_link(folder_ / "t" / "0001.txt", folder_ / "linked.keys");
  struct Case {
    std::string arguments;
    std::string message;
  };
  for (const Case& refused : std::initializer_list<Case>{
           {"--keys-file t/0001.txt", "'t/0001.txt' is both the keys file and a snapshot"},
           {"--keys-file linked.keys", "'linked.keys' is both the keys file and a snapshot"},
           {"--keys n --record ./linked.keys",
            "'./linked.keys' is both the record file and a snapshot"},
       }) {
    EXPECT_EQ(Run("--headless --trace t " + refused.arguments), 2) << refused.arguments;
    EXPECT_EQ(Err(), "twiglings: " + refused.message + " of the trace folder\n");
    EXPECT_EQ(ReadFile(folder_ / "t" / "0001.txt"), "n\n");
    // One entry means that the old snapshot was not removed and no new one was added.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "t"), {}), 1);
  }
  // Standard input has to be the snapshot here, so Run, which supplies s.keys, cannot be used.
  EXPECT_EQ(RunInFolder(folder_, "\"$T\" --headless --trace t <t/0001.txt >stdout 2>stderr"), 2);
  EXPECT_EQ(Err(),
            "twiglings: standard input is both the keys file and a snapshot of the trace "
            "folder\n");
  // Names that are not a snapshot's stay usable beside the trace; the keys run out at a prompt.
  WriteFile(folder_ / "t" / "0001.txt", "mode: text\n");  // an earlier run's, to be replaced
  EXPECT_EQ(Run("--headless --trace t --keys n --record t/run.keys --lineage t/12.csv"), 3);
  // The record took the one key given and was not removed with the old snapshot.
  EXPECT_EQ(ReadFile(folder_ / "t" / "run.keys"), "n");
}

TEST_F(SafeOutputsTest, AFullRecordEndsAtAWholeKeyWithItsOwnStatusAndStillReplays) {
  // bash counts ulimit -f in blocks of 1024 bytes; SIGXFSZ ignored makes the limit a write error.
  std::string keys;
  for (int round = 0; round < 200; ++round) {
    keys += "{Ctrl+NumLock}{Ctrl+NumLock}";
  }
  // 400 keys of 14 characters make 5600 bytes, well past the limit of 1024. The test writes this
  // file itself, outside the limited shell.
  WriteFile(folder_ / "many.keys", "n" + keys + "\n");
  // An ignored signal stays ignored across exec, so the program gets a write error instead of
  // being killed. The single quotes leave $0 to the inner bash, which receives $T as that
  // argument.
  const int status = RunInFolder(
      folder_,
      "bash -c 'trap \"\" XFSZ; ulimit -f 1; exec \"$0\" --headless --keys-file many.keys "
      "--record r.keys' \"$T\" >stdout 2>stderr");
  EXPECT_EQ(status, 4);
  EXPECT_EQ(Err(), "twiglings: cannot write record file 'r.keys': File too large\n");
  const std::string recorded = ReadFile(folder_ / "r.keys");
  EXPECT_TRUE(recorded.starts_with("n{Ctrl+NumLock}"));
  EXPECT_TRUE(recorded.ends_with("{Ctrl+NumLock}")) << recorded;
  // After the n, 1023 bytes remain: 73 whole keys take 1022, so the record ends at 1023 bytes. A
  // 74th key would need 1037.
  EXPECT_EQ(recorded.size(), 1 + (1024 - 1) / 14 * 14);
  EXPECT_EQ(Run("--headless --keys-file r.keys"), 3);
}

TEST_F(SafeOutputsTest, AFullDiskDuringATraceLeavesNoPartialSnapshot) {
  const int status = RunInFolder(folder_,
                                 "bash -c 'trap \"\" XFSZ; ulimit -f 1; exec \"$0\" --headless "
                                 "--keys n --trace t' \"$T\" >stdout 2>stderr");
  EXPECT_EQ(status, 4);
  EXPECT_EQ(Err(), "twiglings: cannot write trace file 't/0001.txt': File too large\n");
  // The folder itself stays, as the iterator would throw without it; the snapshot that could not
  // be finished is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "t"), {}), 0);
}

TEST_F(SafeOutputsTest, LineageAndRecordGoThroughPipesAndFifos) {
  EXPECT_EQ(RunInFolder(
                folder_,
                "\"$T\" --headless --keys-file whole.keys --lineage /dev/stdout | cat >piped.csv"),
            0);
  const std::string piped = ReadFile(folder_ / "piped.csv");
  EXPECT_TRUE(piped.starts_with(kHeader + "1,1,")) << piped;
  // The header and one line for each of the two choices; the closing 0 adds no line.
  EXPECT_EQ(std::count(piped.begin(), piped.end(), '\n'), 3);

  // Opening a fifo for writing blocks until it has a reader, so cat starts first in the
  // background. The status is saved before wait replaces it, and wait lets cat finish its file
  // before the test reads it.
  EXPECT_EQ(RunInFolder(folder_,
                        "mkfifo fifo && { cat fifo >from-fifo.keys & } && \"$T\" --headless "
                        "--keys-file whole.keys --record fifo; status=$?; wait; exit $status"),
            0);
  EXPECT_EQ(ReadFile(folder_ / "from-fifo.keys").substr(0, 4), "N\nR\n");
}

TEST_F(SafeOutputsTest, ALineageWhoseLastLineWasCutGetsANewLineFirst) {
  WriteFile(folder_ / "l.csv", kHeader + "1,3,6,2");
  EXPECT_EQ(Run("--headless --keys-file whole.keys --lineage l.csv"), 0);
  const std::string lineage = ReadFile(folder_ / "l.csv");
  // Without the added line end the cut row would run into the new one as "1,3,6,21,1,".
  EXPECT_TRUE(lineage.starts_with(kHeader + "1,3,6,2\n1,1,")) << lineage;
}

}  // namespace
}  // namespace twig
