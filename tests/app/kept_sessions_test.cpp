/*
 * Checks the functions that find, name, claim, list, tidy and read kept sessions, without running
 * the program. A session's file name gives its start and its place in the order, while the time of
 * its last write and whether it can be read decide if tidying may remove it. The tests make files
 * with chosen names, contents and write times in a scratch folder and compare what is listed or
 * left.
 */
#include "app/run/kept_sessions.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>

#include "app/run/kept_sessions_list.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;
using testing::WriteFile;

std::vector<std::string> Names(const std::vector<fs::path>& paths) {
  std::vector<std::string> names;
  names.reserve(paths.size());
  for (const fs::path& path : paths) {
    names.push_back(path.filename().string());
  }
  return names;
}

TEST(KeptSessionsTest, TheFolderComesFromTheStateHomeOrElseTheHome) {
  // Both values are copied before the loop overwrites the variables, since the pointers from
  // getenv may not survive setenv.
  const std::string state = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  struct Case {
    const char* state;
    const char* home;
    std::optional<fs::path> folder;
  };
  // An absolute state home wins over the home. An empty or relative one falls back to .local/state
  // under the home, and with both empty there is no folder at all.
  const Case cases[] = {
      {"/s", "/h", "/s/twiglings/sessions"},
      {"", "/h", "/h/.local/state/twiglings/sessions"},
      {"relative", "/h", "/h/.local/state/twiglings/sessions"},  // only an absolute path counts
      {"", "", std::nullopt},
  };
  for (const Case& c : cases) {
    ::setenv("XDG_STATE_HOME", c.state, 1);
    ::setenv("HOME", c.home, 1);
    EXPECT_EQ(KeptSessionsFolder(), c.folder) << c.state << " " << c.home;
  }
  ::setenv("XDG_STATE_HOME", state.c_str(), 1);
  ::setenv("HOME", home.c_str(), 1);
}

TEST(KeptSessionsTest, NamesAreTheLocalStartWithANumberWhereTheSecondIsTaken) {
  std::tm start{};
  start.tm_year = 2026 - 1900;
  // Months count from 0, so 11 is December, just as tm_year counts from 1900.
  start.tm_mon = 11;
  start.tm_mday = 31;
  start.tm_hour = 9;
  start.tm_min = 5;
  start.tm_sec = 7;
  EXPECT_EQ(KeptSessionName(start, 1), "20261231-090507.keys");
  EXPECT_EQ(KeptSessionName(start, 2), "20261231-090507-2.keys");

  ScratchFolder folder;
  const fs::path first = ClaimKeptSession(folder / "new");
  // Claiming creates the folder and an empty place for the session. The second claim most likely
  // falls in the same second, and must then find the first file there and take another number.
  const fs::path second = ClaimKeptSession(folder / "new");
  EXPECT_NE(first, second);
  EXPECT_TRUE(fs::exists(first) && fs::exists(second));
}

TEST(KeptSessionsTest, TheLatestComeFirstAndOtherFilesAreLeftOut) {
  ScratchFolder folder;
  for (const char* name :
       {"20261231-090507.keys", "20261231-090507-2.keys", "20261231-090507-10.keys",
        "20250101-000000.keys", "notes.txt", "20261231-0905.keys", "20261231-090507-1.keys"}) {
    WriteFile(folder / name, "");
  }
  // Within one second the numbers are compared as numbers: 10 comes before 2, and the name without
  // a number counts as the first and comes last. The name ending in -1 is left out, as a first
  // session is written without a number, and so is the one that lacks its seconds.
  EXPECT_EQ(Names(KeptSessionsLatestFirst(folder.Path())),
            (std::vector<std::string>{"20261231-090507-10.keys", "20261231-090507-2.keys",
                                      "20261231-090507.keys", "20250101-000000.keys"}));
  EXPECT_TRUE(KeptSessionsLatestFirst(folder / "none").empty());
}

TEST(KeptSessionsTest, TidyingKeepsTheLatest200AndThoseOfTheLast30DaysAndTheUnreadable) {
  ScratchFolder folder;
  const auto now = fs::file_time_type::clock::now();
  // One day past the 30 that protect a session, so age alone saves none of these files.
  const auto old = now - std::chrono::hours(24 * 31);
  // 205 old sessions, one a day back from 2020; the five oldest are beyond the latest 200.
  std::vector<fs::path> sessions;
  for (int day = 0; day < 205; ++day) {
    std::tm start{};
    start.tm_year = 120;
    // Days past the end of January run on into later months: day 32 becomes 1 February, and the
    // last, 205, becomes 23 July 2020.
    start.tm_mday = 1 + day;  // normalised by mktime
    std::mktime(&start);
    sessions.push_back(folder / KeptSessionName(start, 1));
    WriteFile(sessions.back(), "n\n");
    fs::last_write_time(sessions.back(), old);
  }
  fs::last_write_time(sessions[1], now);  // continued yesterday
  WriteFile(sessions[2], "{Clock=99:00:00.00}");
  // Writing the file renewed its time, so it is aged again; otherwise it would be kept for being
  // recent and not for being unreadable.
  fs::last_write_time(sessions[2], old);
  ::chmod(sessions[3].c_str(), 0);  // cannot be read
  TidyKeptSessions(folder.Path(), now);
  const bool root = ::geteuid() == 0;  // root reads every file
  EXPECT_FALSE(fs::exists(sessions[0]));
  EXPECT_TRUE(fs::exists(sessions[1]));
  EXPECT_TRUE(fs::exists(sessions[2]));
  EXPECT_EQ(fs::exists(sessions[3]), !root);
  EXPECT_FALSE(fs::exists(sessions[4]));
  EXPECT_TRUE(fs::exists(sessions[5]));
  // The latest 200 stay, and of the five older ones the recent and the malformed: 202. The file
  // without permissions makes 203, except for root, who can read it, so that it goes like sessions
  // 0 and 4.
  EXPECT_EQ(KeptSessionsLatestFirst(folder.Path()).size(), root ? 202u : 203u);
}

TEST(KeptSessionsTest, AKeptSessionIsReadUpToItsLastWholeKey) {
  ScratchFolder folder;
  WriteFile(folder / "cut.keys", "n\n{Clock=09:00:00.00}{Ent");
  WriteFile(folder / "bad.keys", "{Nokey}");
  const std::optional<RecordedSession> cut = ReadKeptSession(folder / "cut.keys");
  ASSERT_TRUE(cut);
  // The half-written key at the end is dropped, but the whole clock reading before it stays. A
  // complete key with an unknown name, as in bad.keys, makes the session unreadable instead.
  EXPECT_EQ(FormatRecordedSession(*cut), "n\n{Clock=09:00:00.00}");
  EXPECT_FALSE(ReadKeptSession(folder / "bad.keys"));
  EXPECT_FALSE(ReadKeptSession(folder / "missing.keys"));
}

TEST(KeptSessionsTest, TheListShowsTheLatestNineWithTheirGenerationsAndTheUnreadable) {
  ScratchFolder folder;
  // Two broods from the default genes, then the end.
  WriteFile(folder / "20261230-080000.keys", "n\n\n\n\nn\n1\nn\n0\n");
  WriteFile(folder / "20261231-090000.keys", "{Nokey}");
  WriteFile(folder / "20261231-090000-2.keys", "n\n\n\n\n");
  for (int day = 1; day <= 8; ++day) {
    // An empty file is a readable session with 0 generations. These eight and the three above make
    // 11, so the two oldest, of 1 and 2 December, fall off the list of nine.
    WriteFile(folder / ("2026120" + std::to_string(day) + "-120000.keys"), "");
  }
  const std::vector<ListedSession> listed = LatestKeptSessions(folder.Path());
  ASSERT_EQ(listed.size(), 9u);
  const std::vector<std::string> lines = KeptSessionsListLines(listed);
  EXPECT_EQ(
      std::vector<std::string>(lines.begin(), lines.begin() + 6),
      (std::vector<std::string>{
          "The latest kept sessions", "", "1  2026-12-31 09:00:00 (2)    1 generation",
          "2  2026-12-31 09:00:00        unreadable", "3  2026-12-30 08:00:00        2 generations",
          "4  2026-12-08 12:00:00        0 generations"}));
  EXPECT_EQ(lines.size(), 2u + 9u + 3u);
}

}  // namespace
}  // namespace twig
