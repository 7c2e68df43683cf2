/*
 * Drives TraceWriter with screens and reads back the folder it fills: a numbered .txt for each
 * snapshot, with the mode, the cursor and 25 rows of text, and a .pbm of the same number in
 * graphics mode. The constructor makes the folder and refuses one it cannot use; the first Write
 * clears away an earlier run's snapshots. Files that are not snapshots must survive all of this.
 */
#include "formats/trace_writer.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/pbm_file.hpp"
#include "formats/write_error.hpp"

namespace twig {
namespace {

std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The second argument counts the columns that the text fills, not its bytes: three box characters
// take nine bytes but leave 77 spaces. It must not exceed 80.
std::string Padded(const std::string& utf8, int characters) {
  return utf8 + std::string(80 - characters, ' ') + "\n";
}

std::string BlankRows(int rows) {
  std::string text;
  for (int row = 0; row < rows; ++row) {
    text += Padded("", 0);
  }
  return text;
}

class TraceWriterTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The test's name and the process id keep tests that run at the same time out of each other's
  // folders. The folder is not created here, so a test that needs it beforehand makes it.
  const std::filesystem::path dir_ =
      std::filesystem::path(::testing::TempDir()) /
      ("twiglings-trace-" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
       std::to_string(::getpid()));
};

TEST_F(TraceWriterTest, WritesNumberedTextAndAPbmForTheGraphicsScreenOnly) {
  const auto trace_dir = dir_ / "nested" / "trace";
  TraceWriter trace(trace_dir);

  Screen screen;
  const std::uint8_t frame[] = {0xC9, 0xCD, 0xBB};
  for (int column = 1; column <= 3; ++column) {
    screen.WriteCell(1, column, frame[column - 1]);
  }
  screen.WriteCell(2, 1, 'H');
  screen.WriteCell(2, 80, 0x82);
  screen.WriteCell(25, 1, 0);
  screen.WriteCell(25, 2, 1);
  // Column 81 lies just past the last one and must be recorded as it stands.
  screen.SetCursor({3, 81});
  trace.Write(screen);

  // The switch is expected to blank the text and bring the cursor home: the second snapshot holds
  // only the { and says 1 1.
  screen.SetMode(ScreenMode::Graphics);
  screen.SetPixel(5, 5, true);
  screen.WriteCell(1, 1, '{');
  trace.Write(screen);

  EXPECT_EQ(Contents(trace_dir / "0001.txt"),
            "mode: text\ncursor: 3 81\n" + Padded("\u2554\u2550\u2557", 3) + "H" +
                std::string(78, ' ') + "\u00e9\n" + BlankRows(22) + Padded(" \u263a", 2));
  EXPECT_FALSE(std::filesystem::exists(trace_dir / "0001.pbm"));
  EXPECT_EQ(Contents(trace_dir / "0002.txt"),
            "mode: graphics\ncursor: 1 1\n" + Padded("{", 1) + BlankRows(24));
  EXPECT_EQ(Contents(trace_dir / "0002.pbm"), PbmText(screen));
  // Two text files and one picture; a probe file left behind would make it four.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(trace_dir), {}), 3);
}

void ExpectRefused(const std::filesystem::path& dir) {
  try {
    TraceWriter trace(dir);
    ADD_FAILURE() << "no error for " << dir;
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(dir.string()), std::string::npos) << error.what();
  }
}

TEST_F(TraceWriterTest, RefusesADirectoryItCannotCreate) {
  std::filesystem::create_directories(dir_);
  std::ofstream(dir_ / "file") << "in the way";
  ExpectRefused(dir_ / "file");
  ExpectRefused(dir_ / "file" / "trace");
}

TEST_F(TraceWriterTest, RefusesADirectoryItCannotWriteInto) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "permissions do not bind the superuser";
  }
  std::filesystem::create_directories(dir_);
  // The folder can still be listed and entered, so it takes an attempt to create a file to find
  // that it is of no use.
  std::filesystem::permissions(
      dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  ExpectRefused(dir_);
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
}

TEST_F(TraceWriterTest, TheProbeOpensNothingAlreadyThere) {
  std::filesystem::create_directories(dir_);
  std::ofstream(dir_ / "precious") << "kept";
  // The link's target is relative to dir_, so a probe that simply opened this name for writing
  // would follow it and could empty the other file.
  std::filesystem::create_symlink("precious", dir_ / ".twiglings-probe");
  const TraceWriter trace(dir_);
  EXPECT_EQ(Contents(dir_ / "precious"), "kept");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);
}

// Only a file with a snapshot's name that starts as a snapshot does is an earlier run's.
TEST_F(TraceWriterTest, AnEarlierRunsSnapshotsGoAtTheFirstNewOneAndNothingElseDoes) {
  const std::string text = "mode: text\ncursor: 1 1\n";
  const std::string graphics = "mode: graphics\ncursor: 1 1\n";
  const std::string picture = "P4\n640 200\n\x80";
  struct Case {
    const char* name;
    std::string contents;
    bool removed;
  };
  // A name needs at least four digits and .txt or .pbm, and the contents must start as that
  // extension's snapshots do: 1999.pbm is kept for its size of 2 x 2, 0004.pbm for holding text,
  // and 001.txt for its three digits.
  const Case cases[] = {
      {"0001.txt", text, true},         {"0002.pbm", picture, true},
      {"0003.txt", graphics, true},     {"12345.txt", text, true},
      {"2024.txt", "budget\n", false},  {"20231231.txt", "mode:", false},
      {"1999.pbm", "P4\n2 2\n", false}, {"0004.pbm", text, false},
      {"notes.txt", text, false},       {"001.txt", text, false},
      {"0001.png", picture, false},     {"a0001.txt", text, false},
  };
  std::filesystem::create_directories(dir_);
  for (const Case& c : cases) {
    std::ofstream(dir_ / c.name) << c.contents;
  }
  std::filesystem::create_symlink("0003.txt", dir_ / "0006.txt");  // never one the run makes
  TraceWriter trace(dir_);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "0003.txt"));  // only a snapshot clears the folder
  trace.Write(Screen());
  for (const Case& c : cases) {
    if (std::string(c.name) == "0001.txt") {
      // This name exists before and after, so only the contents tell: the new file goes on with
      // the rows of the screen.
      EXPECT_NE(Contents(dir_ / c.name), text);  // the new snapshot
    } else {
      EXPECT_EQ(std::filesystem::exists(dir_ / c.name), !c.removed) << c.name;
    }
  }
  // A call to exists would follow the link to 0003.txt, now removed, and say false though the link
  // is still there.
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "0006.txt"));
}

TEST_F(TraceWriterTest, AFileNotTheRunsIsNeverReplacedAndAFolderNamedLikeASnapshotIsRefused) {
  std::filesystem::create_directories(dir_);
  std::ofstream(dir_ / "0002.txt") << "kept\n";
  TraceWriter trace(dir_);
  trace.Write(Screen());
  // The second snapshot needs the name 0002.txt, which the first Write left alone because its
  // contents are not a snapshot's.
  EXPECT_THROW(trace.Write(Screen()), WriteError);
  EXPECT_EQ(Contents(dir_ / "0002.txt"), "kept\n");

  std::filesystem::create_directories(dir_ / "sub" / "0005.txt");
  std::ofstream(dir_ / "sub" / "0001.txt") << "mode: text\n";
  // The refusal must come before any clearing, so the earlier snapshot beside the folder 0005.txt
  // is still there.
  EXPECT_THROW(TraceWriter(dir_ / "sub"), std::runtime_error);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "sub" / "0001.txt"));
}

// Numbers have four digits until the count needs five, and the earlier files must then gain a
// zero: unchanged, 10000.txt would sort between 1000.txt and 1001.txt.
TEST_F(TraceWriterTest, ASortedListingIsTheSessionsOrderPastTenThousandSnapshots) {
  TraceWriter trace(dir_);
  Screen screen;
  for (int number = 1; number <= 10001; ++number) {
    screen.SetMode(number % 2 == 0 ? ScreenMode::Graphics : ScreenMode::Text);
    screen.WriteCell(1, 1, static_cast<std::uint8_t>('A' + number % 26));
    trace.Write(screen);
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    if (entry.path().extension() == ".txt") {
      names.push_back(entry.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 10001u);
  EXPECT_EQ(names.front(), "00001.txt");
  EXPECT_EQ(names[9998], "09999.txt");
  EXPECT_EQ(names.back(), "10001.txt");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "00002.pbm"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "00001.pbm"));
  for (const int number : {1, 9999, 10000, 10001}) {
    char name[16];
    std::snprintf(name, sizeof name, "%05d.txt", number);
    const std::string text = Contents(dir_ / name);
    // The character after the cursor line is the first of row 1, and shows that the number still
    // goes with its own screen: 9999 leaves 15 when divided by 26, so it holds P.
    EXPECT_EQ(text[text.find('\n', text.find("cursor")) + 1], 'A' + number % 26) << name;
  }
}

}  // namespace
}  // namespace twig
