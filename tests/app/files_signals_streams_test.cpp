#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

// The real program against the ways a file can be lost, a run can hang, or a failure can pass as
// success: outputs that name open descriptors, trace folders holding the user's files, streamed
// keys that turn bad, two names for one new file, two runs sharing their files, blocked writes and
// signals, temporaries, and what messages show.
namespace twig {
namespace {

namespace fs = std::filesystem;
using testing::AppearsSoon;
using testing::ReadFile;
using testing::RunInFolder;
using testing::RunningProgram;
using testing::ScratchFolder;
using testing::WriteFile;

const std::string kHeader =
    "generation,individual,gene1,gene2,gene3,gene4,gene5,gene6,gene7,gene8,gene9\n";
constexpr const char* kWholeSession = "N\nR\n\n\nY\n1\n1.5\n\nN\n1\nN\n1{Left}\nN\n0\n";
constexpr const char* kPngStart = "\x89PNG";

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool HasTemporary(const fs::path& folder) {
  const std::vector<std::string> names = NamesIn(folder);
  return std::any_of(names.begin(), names.end(),
                     [](const std::string& name) { return name.starts_with(".twiglings-"); });
}

class FilesSignalsStreamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(folder_ / "n.keys", "n\n");
    WriteFile(folder_ / "whole.keys", kWholeSession);
  }
  int Run(const std::string& command) const { return RunInFolder(folder_, command); }
  std::string Read(const std::string& name) const { return ReadFile(folder_ / name); }

  ScratchFolder folder_;
};

// Written into the open descriptor, the output lands where the shell sent it, after what is there.
TEST_F(FilesSignalsStreamsTest, AnOutputNamingAnOpenDescriptorIsWrittenWhereItStands) {
  struct Case {
    std::string command;
    int status;
    std::string starts;
  };
  const Case cases[] = {
      {"\"$T\" --headless --keys-file n.keys --screenshot /dev/stdout >>app.log", 3, kPngStart},
      {"\"$T\" --headless --keys-file n.keys --screenshot - >>app.log", 3, kPngStart},
      {"\"$T\" --headless --keys-file n.keys --screenshot /proc/self/fd/1 >>app.log", 3, kPngStart},
      {"\"$T\" --headless --keys-file n.keys --screenshot /dev/fd/3 3>>app.log", 3, kPngStart},
      {"\"$T\" --headless --keys-file n.keys --record - >>app.log", 3, "n\n"},
      {"\"$T\" --headless --keys-file whole.keys --lineage - >>app.log", 0, kHeader + "1,1,"},
      {"\"$T\" render --genes 1,1,1,1,1,1,1,1 -o /dev/stdout >>app.log", 0, kPngStart},
      {"\"$T\" history whole.keys --clock 10:00:00.00 -o - >>app.log", 0, kPngStart},
      // A pipe's status is the reader's; the program's failure would show on stderr.
      {"\"$T\" --headless --keys-file n.keys --screenshot /dev/stdout | cat >>app.log", 0,
       kPngStart},
      {"\"$T\" history whole.keys --clock 10:00:00.00 -o /dev/stdout | cat >>app.log", 0,
       kPngStart},
  };
  for (const Case& c : cases) {
    WriteFile(folder_ / "app.log", "log\n");
    EXPECT_EQ(Run(c.command + " 2>stderr"), c.status) << c.command;
    EXPECT_EQ(Read("stderr"), "") << c.command;
    const std::string log = Read("app.log");
    EXPECT_TRUE(log.starts_with("log\n" + c.starts)) << c.command;
    EXPECT_EQ(NamesIn(folder_.Path()),
              (std::vector<std::string>{"app.log", "n.keys", "stderr", "whole.keys"}))
        << c.command;
  }
}

TEST_F(FilesSignalsStreamsTest, ATraceFolderLosesOnlyTheProgramsOwnSnapshots) {
  struct Case {
    const char* name;
    std::string contents;
  };
  const Case users[] = {{"2024.txt", "budget\n"},
                        {"20231231.txt", "notes\n"},
                        {"1999.pbm", "P4\n2 2\n\xC0\xC0"},
                        {"0007.txt", "P4\n640 200\n"}};  // a picture's start, a text's name
  for (const Case& file : users) {
    WriteFile(folder_ / file.name, file.contents);
  }
  WriteFile(folder_ / "0005.txt", "mode: graphics\ncursor: 1 1\n");
  WriteFile(folder_ / "0005.pbm", "P4\n640 200\n");
  EXPECT_EQ(Run("\"$T\" --headless --keys-file n.keys --trace . >stdout 2>stderr"), 3);
  for (const Case& file : users) {
    EXPECT_EQ(Read(file.name), file.contents) << file.name;
  }
  EXPECT_FALSE(fs::exists(folder_ / "0005.txt"));
  EXPECT_FALSE(fs::exists(folder_ / "0005.pbm"));
  EXPECT_TRUE(Read("0001.txt").starts_with("mode: text\n"));

  // A directory named like a snapshot could be neither removed nor replaced.
  fs::create_directories(folder_ / "t" / "0002.txt");
  WriteFile(folder_ / "t" / "0001.txt", "mode: text\n");
  EXPECT_EQ(Run("\"$T\" --headless --keys-file n.keys --trace t >stdout 2>stderr"), 2);
  EXPECT_EQ(Read("stderr"),
            "twiglings: 't/0002.txt' is a directory named like a snapshot of the trace folder\n");
  EXPECT_EQ(Read("t/0001.txt"), "mode: text\n");
}

// A stream is checked as it is read: bad from its start, nothing is touched; bad later, the run so
// far is kept and the status says so; cut off, it ends as the same keys in a file do.
TEST_F(FilesSignalsStreamsTest,
       StreamedKeysTouchNothingUntilTheFirstKeyAndFailLateWithTheirOwnStatus) {
  WriteFile(folder_ / "cut.keys", "n\n{Clo");
  WriteFile(folder_ / "cr.keys", "n\r");
  struct Case {
    std::string keys;  // a shell command giving the keys on standard input
    int status;
    std::string error;
    std::string record;
  };
  const Case cases[] = {
      {"printf '{Bogus}' |", 2,
       "twiglings: bad key script: unknown key name {Bogus} at character offset 0\n", "old\n"},
      {"(printf 'n\\n'; sleep 1; printf '{Bogus}') |", 5,
       "twiglings: bad key script: unknown key name {Bogus} at character offset 2\n", "n\n"},
      {"cat cut.keys |", 3,
       "twiglings: standard input stops in the middle of a key at character offset 2; the keys "
       "before it are typed\n",
       "n\n"},
      {"<cut.keys", 3,
       "twiglings: standard input stops in the middle of a key at character offset 2; the keys "
       "before it are typed\n",
       "n\n"},
      {"cat cr.keys |", 3, "", "n\n"},
      {"<cr.keys", 3, "", "n\n"},  // the last carriage return is a RETURN in a file too
  };
  for (const Case& c : cases) {
    WriteFile(folder_ / "rec.keys", "old\n");
    fs::create_directories(folder_ / "tr");
    WriteFile(folder_ / "tr" / "0001.txt", "mode: text\nold\n");
    EXPECT_EQ(Run(c.keys + " \"$T\" --headless --record rec.keys --trace tr >stdout 2>stderr"),
              c.status)
        << c.keys;
    EXPECT_EQ(Read("stderr"), c.error) << c.keys;
    EXPECT_EQ(Read("rec.keys"), c.record) << c.keys;
    EXPECT_EQ(Read("tr/0001.txt") == "mode: text\nold\n", c.status == 2) << c.keys;
  }
}

TEST_F(FilesSignalsStreamsTest, AnOutputWithTheWrongEndingOrTheNameOfAnotherIsRefused) {
  fs::create_symlink("new.keys", folder_ / "new.csv");  // dangling: both name one new file
  fs::create_symlink("new.keys", folder_ / "new.png");
  struct Case {
    std::string arguments;
    std::string error;
  };
  const Case cases[] = {
      {"--record new.keys --lineage new.csv",
       "'new.keys' is both the record file and the lineage file"},
      {"--record new.keys --screenshot new.png",
       "'new.keys' is both the record file and the screenshot"},
      {"--lineage a.csv --screenshot ./dir/../a.png --record ./a.keys --trace t", ""},
      {"--screenshot n.keys", "screenshot 'n.keys' must end in .png"},
      {"--screenshot s.PNG.keys", "screenshot 's.PNG.keys' must end in .png"},
      {"--record r.txt", "record file 'r.txt' must end in .keys"},
      {"--lineage l.keys", "lineage file 'l.keys' must end in .csv"},
      {"--broods b.txt", "broods file 'b.txt' must end in .csv"},
      {"--broods new.csv --record new.keys",
       "'new.keys' is both the record file and the broods file"},
  };
  fs::create_directories(folder_ / "dir");
  for (const Case& c : cases) {
    const bool refused = !c.error.empty();
    EXPECT_EQ(Run("\"$T\" --headless --keys n " + c.arguments + " >stdout 2>stderr"),
              refused ? 2 : 3)
        << c.arguments;
    EXPECT_EQ(Read("stderr"), refused ? "twiglings: " + c.error + "\n" : "") << c.arguments;
    EXPECT_FALSE(fs::exists(folder_ / "new.keys"));
    EXPECT_EQ(Read("n.keys"), "n\n");
  }
  // Devices and FIFOs take any name.
  EXPECT_EQ(Run("\"$T\" --headless --keys n --record /dev/null --lineage /dev/null --screenshot "
                "/dev/null >stdout 2>stderr"),
            3);
  EXPECT_EQ(Run("\"$T\" history whole.keys --clock 10:00:00.00 -o /dev/null 2>stderr"), 0);
}

// A run holds its record, lineage and trace folder from its start, also while it waits for its
// first key, so a second run cannot interleave its own.
TEST_F(FilesSignalsStreamsTest, ASecondRunSharingARecordLineageOrTraceIsRefusedByName) {
  RunningProgram first(folder_, {"--headless", "--clock", "10:00:00.00", "--record", "c.keys",
                                 "--lineage", "c.csv", "--trace", "ct"});
  ASSERT_TRUE(AppearsSoon(folder_ / "c.keys"));
  struct Case {
    std::string arguments;
    std::string error;
  };
  const Case cases[] = {
      {"--record c.keys", "record file 'c.keys' is in use by another run"},
      {"--lineage ./c.csv", "lineage file './c.csv' is in use by another run"},
      {"--trace ct", "trace folder 'ct' is in use by another run"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run("\"$T\" --headless --keys-file whole.keys --clock 11:00:00.00 " + c.arguments +
                  " >out 2>err"),
              2)
        << c.arguments;
    EXPECT_EQ(Read("err"), "twiglings: " + c.error + "\n");
  }
  first.Type(kWholeSession);
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(Read("c.keys").find("11:00:00.00"), std::string::npos) << Read("c.keys");
  EXPECT_EQ(Run("\"$T\" --headless --keys-file c.keys --record again.keys >out 2>err"), 0);
  EXPECT_EQ(Read("again.keys"), Read("c.keys"));
}

// SIGTERM, SIGINT and SIGHUP end a run wherever it waits: for a FIFO's reader, on a full pipe
// (also one it meets after the signal), or for a key; everything written so far stays.
TEST_F(FilesSignalsStreamsTest, AStopSignalEndsARunBlockedOnAFifoOrAFullPipe) {
  std::string many = "n";
  for (int key = 0; key < 20000; ++key) {
    many += "{Ctrl+NumLock}";
  }
  WriteFile(folder_ / "many.keys", many + "\n");
  ASSERT_EQ(::mkfifo((folder_ / "unread").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((folder_ / "full").c_str(), 0600), 0);
  // Held open and never read, the FIFO fills up like a pipe to a stuck reader.
  const int holder = ::open((folder_ / "full").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(holder, 0);
  struct Case {
    std::vector<std::string> arguments;
    const char* waits;
    const char* ready = nullptr;  // a file that shows the program waits; else a short pause
  };
  const Case cases[] = {
      {{"--headless", "--keys", "n", "--lineage", "unread"}, "for the lineage FIFO's reader"},
      {{"--headless", "--keys", "n", "--record", "unread"}, "for the record FIFO's reader"},
      {{"--headless", "--keys-file", "many.keys", "--record", "full"}, "on the full record"},
      {{"--headless", "--keys-file", "many.keys", "--screenshot", "full"}, "on the full picture"},
      // The signal comes first, at a key, and no second one is left to break off the write.
      {{"--headless", "--screenshot", "full"}, "on the full picture, signalled at a key"},
      {{"--headless", "--record", "r.keys", "--trace", "t"}, "for a key", "t/0002.txt"},
  };
  for (const Case& c : cases) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
      fs::remove_all(folder_ / "t");
      RunningProgram program(folder_, c.arguments);
      program.Type("n\n");
      if (c.ready != nullptr) {
        ASSERT_TRUE(AppearsSoon(folder_ / c.ready));
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
      }
      program.Signal(signal);
      EXPECT_EQ(program.Wait(), 128 + signal) << c.waits << " " << signal;
    }
  }
  ::close(holder);
  EXPECT_EQ(Read("r.keys"), "n\n");
}

TEST_F(FilesSignalsStreamsTest, NoTemporaryOutlivesASignalAndOnesLeftByAKillAreCleanedLater) {
  std::string lineage = kHeader;
  for (int generation = 1; generation <= 2000; ++generation) {
    lineage += std::to_string(generation) + ",1," + std::to_string(generation % 9 - 4) +
               ",2,8,1,2,135,90,10," + std::to_string(generation % 5 + 1) + "\n";
  }
  WriteFile(folder_ / "long.csv", lineage);
  // The film is written at the end: the signal comes as soon as its temporary is there.
  RunningProgram program(folder_, {"render", "--lineage", "long.csv", "-o", "film.gif"});
  for (int tries = 0; tries < 20000 && !HasTemporary(folder_.Path()); ++tries) {
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  program.Signal(SIGTERM);
  const int status = program.Wait();
  EXPECT_TRUE(status == 143 || status == 0) << status;
  EXPECT_FALSE(HasTemporary(folder_.Path()));

  // A SIGKILL leaves its temporary; the next write into the folder removes it once it is stale:
  // its writer gone, and unchanged for a while.
  const pid_t gone = ::fork();
  if (gone == 0) {
    ::_exit(0);
  }
  ::waitpid(gone, nullptr, 0);
  const std::string killed = ".twiglings-" + std::to_string(gone) + "-2-3";
  const std::string recent = ".twiglings-" + std::to_string(gone) + "-5-6";
  const std::string running = ".twiglings-" + std::to_string(::getpid()) + "-8-9";
  for (const std::string& name : {killed, recent, running, std::string(".twiglings-notes")}) {
    WriteFile(folder_ / name, "partial");
  }
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  for (const std::string& name : {killed, running, std::string(".twiglings-notes")}) {
    fs::last_write_time(folder_ / name, old);
  }
  EXPECT_EQ(Run("\"$T\" render --genes 1,1,1,1,1,1,1,1 -o r.png"), 0);
  EXPECT_FALSE(fs::exists(folder_ / killed));
  EXPECT_TRUE(fs::exists(folder_ / recent));   // changed a moment ago
  EXPECT_TRUE(fs::exists(folder_ / running));  // quiet a while, but its writer still runs
  EXPECT_TRUE(fs::exists(folder_ / ".twiglings-notes"));  // not a name the program makes
}

// Permissions do not bind the superuser: run by root, the program runs as nobody, on files nobody
// owns.
TEST_F(FilesSignalsStreamsTest, WhatCannotBeReadBackOrRenamedIntoIsHandledBeforeTheRun) {
  std::string as_user;
  if (::geteuid() == 0) {
    if (Run("command -v setpriv >/dev/null") != 0) {
      GTEST_SKIP() << "permissions do not bind the superuser, and there is no setpriv";
    }
    as_user = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  }
  WriteFile(folder_ / "w.csv", kHeader + "1,3,6,2,8,1,2,135,90,10");
  fs::create_directories(folder_ / "locked");
  WriteFile(folder_ / "locked" / "s.png", "old");
  for (const char* name : {"w.csv", "locked", "locked/s.png"}) {
    ASSERT_TRUE(as_user.empty() || ::chown((folder_ / name).c_str(), 65534, 65534) == 0) << name;
  }
  ::chmod((folder_ / "w.csv").c_str(), 0222);
  ::chmod((folder_ / "locked").c_str(), 0555);
  EXPECT_EQ(Run(as_user + "\"$T\" --headless --keys-file whole.keys --lineage w.csv >out 2>err"),
            2);
  EXPECT_EQ(Read("err"),
            "twiglings: cannot read back lineage file 'w.csv' to append to it: Permission "
            "denied\n");
  // A file that takes writing in a folder that takes no new file is rewritten in place.
  EXPECT_EQ(
      Run(as_user + "\"$T\" --headless --keys-file n.keys --screenshot locked/s.png >out 2>err"),
      3);
  EXPECT_EQ(Read("err"), "");
  ::chmod((folder_ / "w.csv").c_str(), 0644);
  ::chmod((folder_ / "locked").c_str(), 0755);
  EXPECT_EQ(Read("w.csv"), kHeader + "1,3,6,2,8,1,2,135,90,10");
  EXPECT_TRUE(Read("locked/s.png").starts_with(kPngStart));
}

TEST_F(FilesSignalsStreamsTest, MessagesEscapeEveryByteThatIsNotPrintableUtf8) {
  // A raw 0x9B is the one-byte form of the terminal's control sequence introducer.
  WriteFile(folder_ / "bad.csv", kHeader + "1,3,6,\x9B" + "2J,8,1,2,135,90,10,0\n");
  struct Case {
    std::string command;
    std::string error;
  };
  const Case cases[] = {
      {"\"$T\" --headless --keys-file \"$(printf '\\302\\2332J.keys')\"",
       "cannot read keys file '\\xC2\\x9B2J.keys': No such file or directory"},
      {"\"$T\" --headless --keys-file \"$(printf 'caf\\303\\251\\233.keys')\"",
       "cannot read keys file 'caf\xC3\xA9\\x9B.keys': No such file or directory"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.command + " >out 2>err"), 2) << c.command;
    EXPECT_EQ(Read("err"), "twiglings: " + c.error + "\n") << c.command;
  }
  EXPECT_EQ(Run("\"$T\" render --lineage bad.csv -o film.gif >out 2>err"), 2);
  EXPECT_NE(Read("err").find("\\x9B2J"), std::string::npos) << Read("err");
  EXPECT_EQ(Read("err").find('\x9B'), std::string::npos);
}

TEST_F(FilesSignalsStreamsTest, AHistoryThatCannotBeWrittenIsAWriteError) {
  EXPECT_EQ(Run("\"$T\" history whole.keys --clock 10:00:00.00 -o /dev/full >out 2>err"), 4);
  EXPECT_EQ(Read("err"), "twiglings: cannot write PNG file '/dev/full': No space left on device\n");
}

}  // namespace
}  // namespace twig
