/*
 * Runs the trace writer on real directories and reads back what it leaves there. Constructing a
 * writer prepares the directory or throws; each Write then adds the next numbered text file, with
 * a PBM of the same number in graphics mode. Snapshots of an earlier run stay until the first
 * Write. The tests check names as well as contents, because sorting the names must give the order
 * of the session.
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

namespace twig {
namespace {

// A file that cannot be opened reads as an empty string, so a missing snapshot shows up as a
// content mismatch.
std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The character count is passed in because the UTF-8 length differs: the three frame characters
// take nine bytes but need 77 spaces to fill 80 columns.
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
  // Nothing creates the directory beforehand; remove_all accepts a path that does not exist.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  const std::filesystem::path dir_ =
      std::filesystem::path(::testing::TempDir()) /
      ("twiglings-trace-" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
       std::to_string(::getpid()));
};

TEST_F(TraceWriterTest, WritesNumberedTextAndAPbmForTheGraphicsScreenOnly) {
  // Neither level exists yet, so the writer has to create the parents too.
  const auto trace_dir = dir_ / "nested" / "trace";
  TraceWriter trace(trace_dir);

  Screen screen;
  const std::uint8_t frame[] = {0xC9, 0xCD, 0xBB};
  for (int column = 1; column <= 3; ++column) {
    screen.WriteCell(1, column, frame[column - 1]);
  }
  screen.WriteCell(2, 1, 'H');
  screen.WriteCell(2, 80, 0x82);
  // Byte 0 must come out as a space and byte 1 as U+263A, so that control codes do not reach the
  // text file raw.
  screen.WriteCell(25, 1, 0);
  screen.WriteCell(25, 2, 1);
  // Column 81 is one past the last cell and must be recorded as it stands, not clamped to 80.
  screen.SetCursor({3, 81});
  trace.Write(screen);

  // The second snapshot expects the cursor at 1 1 and none of the earlier characters, so the
  // change of mode has to clear the screen and home the cursor.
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
  // Two text files and one PBM: the writer may leave nothing else behind.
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
  // The temporary stream closes at the end of the statement, so the file exists before the writer
  // is constructed.
  std::ofstream(dir_ / "file") << "in the way";
  ExpectRefused(dir_ / "file");
  ExpectRefused(dir_ / "file" / "trace");
}

TEST_F(TraceWriterTest, RefusesADirectoryItCannotWriteInto) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "permissions do not bind the superuser";
  }
  std::filesystem::create_directories(dir_);
  // Without owner write permission the directory can still be listed and entered, but no file can
  // be created in it.
  std::filesystem::permissions(
      dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  ExpectRefused(dir_);
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
}

TEST_F(TraceWriterTest, TheProbeOpensNothingAlreadyThere) {
  std::filesystem::create_directories(dir_);
  std::ofstream(dir_ / "precious") << "kept";
  // The link has the probe's own name and its relative target is the file beside it. A probe that
  // opened the name for writing would empty that file through the link, and one that cleaned up
  // carelessly would delete the link; the count of two entries covers that.
  std::filesystem::create_symlink("precious", dir_ / ".twiglings-probe");
  const TraceWriter trace(dir_);
  EXPECT_EQ(Contents(dir_ / "precious"), "kept");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);
}

TEST_F(TraceWriterTest, AnEarlierRunsSnapshotsGoAtTheFirstNewOneAndNothingElseDoes) {
  // A directory named like a snapshot must survive the clearing. Among the files, names of four or
  // more digits ending in .txt or .pbm go, while three digits, a leading letter or another
  // extension keep a file.
  std::filesystem::create_directories(dir_ / "0005.txt");
  for (const char* name : {"0001.txt", "0002.pbm", "0003.txt", "12345.txt", "notes.txt", "001.txt",
                           "0001.png", "a0001.txt"}) {
    std::ofstream(dir_ / name) << "earlier";
  }
  TraceWriter trace(dir_);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "0003.txt"));  // only a snapshot clears the folder
  trace.Write(Screen());
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    left.push_back(entry.path().filename().string());
  }
  // Directory iteration has no specified order.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"0001.png", "0001.txt", "0005.txt", "001.txt",
                                            "a0001.txt", "notes.txt"}));
  // The surviving 0001.txt has to be the new snapshot, not the old file under the same name.
  EXPECT_NE(Contents(dir_ / "0001.txt"), "earlier");
}

// With four digits 9999.txt would sort after 10001.txt. By the end the early snapshots must
// therefore have five-digit names, although a short session starts at 0001.txt.
TEST_F(TraceWriterTest, ASortedListingIsTheSessionsOrderPastTenThousandSnapshots) {
  TraceWriter trace(dir_);
  Screen screen;
  for (int number = 1; number <= 10001; ++number) {
    screen.SetMode(number % 2 == 0 ? ScreenMode::Graphics : ScreenMode::Text);
    // The first cell marks each snapshot by its number: 9999 leaves 15 modulo 26 and gives P,
    // 10000 gives Q.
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
    // The character after the cursor line's newline is the first cell. Comparing it proves that a
    // file holds the snapshot its name claims, which the list of names alone cannot show.
    EXPECT_EQ(text[text.find('\n', text.find("cursor")) + 1], 'A' + number % 26) << name;
  }
}

}  // namespace
}  // namespace twig
