/*
 * Checks that WriteWholeFile and WholeFileWriter replace an ordinary file only once all of the new
 * contents are written. Until then the text is in a temporary in the same folder, so a failed or
 * abandoned write leaves the old file as it was. Counting the folder's entries shows whether a
 * temporary remains. Links are followed to their target, and devices are written directly.
 */
#include "formats/whole_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "formats/whole_file_writer.hpp"
#include "formats/write_error.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::ScratchFolder;

int FilesIn(const fs::path& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
}

// Makes "disk full" repeatable: writes beyond `bytes` fail with EFBIG instead of a signal.
class FileSizeLimit {
 public:
  // SIGXFSZ ends the process by default, so it is ignored before the limit is lowered, and the
  // destructor restores the two in the opposite order.
  explicit FileSizeLimit(rlim_t bytes) : old_signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    // Only the soft limit changes: an unprivileged process may raise that again up to the hard
    // limit, but could not undo a lowered hard limit.
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_signal_);
  }

 private:
  rlimit old_{};
  void (*old_signal_)(int);
};

TEST(WholeFileTest, ReplacesTheFileKeepingItsModeAndLeavesNoTemporary) {
  ScratchFolder folder;
  testing::WriteFile(folder / "out", "old contents, longer than the new");
  fs::permissions(folder / "out", fs::perms::owner_read | fs::perms::owner_write);
  WriteWholeFile(folder / "out", "new", "test file");
  EXPECT_EQ(ReadFile(folder / "out"), "new");
  EXPECT_EQ(fs::status(folder / "out").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(FilesIn(folder.Path()), 1);
}

TEST(WholeFileTest, FailureLeavesTheOldFileWholeAndRemovesTheTemporary) {
  ScratchFolder folder;
  testing::WriteFile(folder / "out", "the old file");
  try {
    // The limit ends with the try block, even when the write throws, so the checks below run
    // without it.
    const FileSizeLimit limit(100);
    WriteWholeFile(folder / "out", std::string(1000, 'x'), "test file");
    ADD_FAILURE() << "no error";
  } catch (const WriteError& error) {
    EXPECT_EQ(std::string(error.what()),
              "cannot write test file '" + (folder / "out").string() + "': File too large");
  }
  EXPECT_EQ(ReadFile(folder / "out"), "the old file");
  EXPECT_EQ(FilesIn(folder.Path()), 1);
}

TEST(WholeFileTest, WritesThroughSymbolicLinksWhichStayLinks) {
  ScratchFolder folder;
  fs::create_directories(folder / "real");
  testing::WriteFile(folder / "real" / "target", "old");
  // A relative link target is resolved from the folder of the link, not from the working
  // directory.
  fs::create_symlink("real/target", folder / "link");
  fs::create_symlink("link", folder / "link-to-link");
  fs::create_symlink("real/new", folder / "dangling");
  WriteWholeFile(folder / "link-to-link", "through two links", "test file");
  WriteWholeFile(folder / "dangling", "created", "test file");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "link")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "link-to-link")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "dangling")));
  EXPECT_EQ(ReadFile(folder / "real" / "target"), "through two links");
  EXPECT_EQ(ReadFile(folder / "real" / "new"), "created");
  // The old target and the new file; a temporary made beside them must be gone.
  EXPECT_EQ(FilesIn(folder / "real"), 2);
}

TEST(WholeFileTest, DevicesAreWrittenInPlaceAndFoldersRefused) {
  ScratchFolder folder;
  // Renaming a temporary over the device would put an ordinary file in its place.
  WriteWholeFile("/dev/null", "nothing", "test file");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  fs::create_directories(folder / "dir");
  EXPECT_THROW(
      {
        try {
          WriteWholeFile(folder / "dir", "x", "test file");
        } catch (const WriteError& error) {
          EXPECT_TRUE(std::string(error.what()).ends_with("': Is a directory")) << error.what();
          // Thrown again so that EXPECT_THROW still sees it after the message is checked.
          throw;
        }
      },
      WriteError);
  EXPECT_THROW(WriteWholeFile(folder / "missing" / "out", "x", "test file"), WriteError);
}

// Two at once, as an experiment streams its table and its brood rows.
TEST(WholeFileTest, PiecesWrittenOneByOneAppearOnlyWhenFinished) {
  ScratchFolder folder;
  testing::WriteFile(folder / "kept", "old");
  testing::WriteFile(folder / "dropped", "old");
  {
    WholeFileWriter kept(folder / "kept", "test file");
    const WholeFileWriter dropped(folder / "dropped", "test file");
    kept.Write("one, ");
    kept.Write("two");
    EXPECT_EQ(ReadFile(folder / "kept"), "old");
    // The two targets and one temporary for each writer.
    EXPECT_EQ(FilesIn(folder.Path()), 4);
    // Only this writer is finished; the other goes out of scope without Finish, which must remove
    // its temporary and leave the old text.
    kept.Finish();
  }
  EXPECT_EQ(ReadFile(folder / "kept"), "one, two");
  EXPECT_EQ(ReadFile(folder / "dropped"), "old");
  EXPECT_EQ(FilesIn(folder.Path()), 2);
}

}  // namespace
}  // namespace twig
