/*
 * Checks the album file from its location to its use: which folder it lives in, the exact text
 * appended for each entry, reading the latest entries back, and rendering it as a genes file.
 * Entries come from one helper with a fixed time, so whole files can be compared as text. Tests
 * that touch the disk work in a scratch folder of their own.
 */
#include "formats/album.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "formats/usage_error.hpp"
#include "formats/write_error.hpp"
#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

namespace fs = std::filesystem;

// The tm fields count years from 1900 and months from 0, so these values are written as 2026-12-31
// 09:05:07.
AlbumEntry Entry(GeneSet genes, std::string session, int generation) {
  AlbumEntry entry{genes, {}, std::move(session), generation};
  entry.kept.tm_year = 2026 - 1900;
  entry.kept.tm_mon = 11;
  entry.kept.tm_mday = 31;
  entry.kept.tm_hour = 9;
  entry.kept.tm_min = 5;
  entry.kept.tm_sec = 7;
  return entry;
}

TEST(AlbumTest, LivesInTheDataFolder) {
  struct Case {
    const char* xdg_data_home;
    const char* home;
    const char* album;
  };
  // An absolute XDG data folder wins. An unset, relative or empty one falls back to .local/share
  // under the home folder, and with no home either the path is empty.
  for (const Case& c : {Case{"/data", "/home/u", "/data/twiglings/album.genes"},
                        Case{nullptr, "/home/u", "/home/u/.local/share/twiglings/album.genes"},
                        Case{"relative", "/home/u", "/home/u/.local/share/twiglings/album.genes"},
                        Case{"", "/home/u", "/home/u/.local/share/twiglings/album.genes"},
                        Case{nullptr, nullptr, ""}, Case{nullptr, "", ""}}) {
    EXPECT_EQ(AlbumPath(c.xdg_data_home, c.home), fs::path(c.album))
        << (c.xdg_data_home ? c.xdg_data_home : "unset");
  }
}

// Entries only ever go at the end, whole, each a comment line and a genes line; the folder is
// made; a last line without its break gets one first.
TEST(AlbumTest, AppendsWholeEntriesAfterWhatIsThere) {
  const testing::ScratchFolder folder;
  const fs::path album = folder / "data/twiglings/album.genes";
  AppendToAlbum(album, Entry({6, 2, 8, 1, 2, 135, 90, 10, 0}, "", 0));
  // The quote in the session name is written as it stands, without escaping.
  AppendToAlbum(album, Entry({7, 3, 8, 1, 2, 135, -90, 12, -4}, "s'1.keys", 12));
  EXPECT_EQ(testing::ReadFile(album),
            "# kept 2026-12-31 09:05:07, session (none), generation 0\n"
            "6,2,8,1,2,135,90,10,0\n"
            "# kept 2026-12-31 09:05:07, session 's'1.keys', generation 12\n"
            "7,3,8,1,2,135,-90,12,-4\n");

  const fs::path cut = folder / "cut.genes";
  // Without the added line break, the new comment would run on from the last gene, 10, and spoil
  // that line.
  testing::WriteFile(cut, "# my own\n1,2,8,1,2,135,90,10");
  AppendToAlbum(cut, Entry({6, 2, 8, 1, 2, 135, 90, 10, 0}, "", 3));
  EXPECT_EQ(testing::ReadFile(cut),
            "# my own\n1,2,8,1,2,135,90,10\n"
            "# kept 2026-12-31 09:05:07, session (none), generation 3\n6,2,8,1,2,135,90,10,0\n");
  // The path given is the folder itself, which can't be opened as a file to append to.
  EXPECT_THROW(AppendToAlbum(folder.Path(), Entry({}, "", 1)), WriteError);
}

TEST(AlbumTest, LatestEntriesComeOldestFirst) {
  const testing::ScratchFolder folder;
  const fs::path album = folder / "album.genes";
  // An album that doesn't exist yet counts as empty, not as an error.
  EXPECT_TRUE(LatestAlbumEntries(album, 16).empty());
  for (int stem = 1; stem <= 20; ++stem) {
    AppendToAlbum(album, Entry({6, 2, 8, 1, 2, 135, 90, Integer(stem), 0}, "", stem));
  }
  const std::vector<GeneSet> latest = LatestAlbumEntries(album, 16);
  ASSERT_EQ(latest.size(), 16U);
  // The stem, at index 7, numbers the entries: of 1 to 20, the latest 16 are 5 to 20.
  EXPECT_EQ(latest.front()[7], 5);
  EXPECT_EQ(latest.back()[7], 20);
  testing::WriteFile(album, "6,2,8\n");
  // A line with too few genes is refused, not skipped.
  EXPECT_THROW(LatestAlbumEntries(album, 16), UsageError);
}

// The album is a genes file as it stands: render draws it as it draws the same genes given one
// by one.
TEST(AlbumTest, RendersThroughTheGenesFile) {
  const testing::ScratchFolder folder;
  AppendToAlbum(folder / "album.genes", Entry({6, 2, 8, 1, 2, 135, 90, 10, 0}, "a.keys", 1));
  AppendToAlbum(folder / "album.genes", Entry({6, 5, 8, 3, 2, 45, 90, 30, 2}, "a.keys", 2));
  // Joined by &&, the commands give 0 only if both renders succeed, so neither picture compared
  // below is left from a failed run.
  ASSERT_EQ(
      testing::RunInFolder(folder,
                           "\"$T\" render --brood --genes-file album.genes -o album.pbm && \"$T\" "
                           "render --brood --genes 6,2,8,1,2,135,90,10,0 --genes "
                           "6,5,8,3,2,45,90,30,2 -o given.pbm"),
      0);
  EXPECT_EQ(testing::ReadFile(folder / "album.pbm"), testing::ReadFile(folder / "given.pbm"));
}

}  // namespace
}  // namespace twig
