/*
 * Runs the program through the shell on inputs that are folders, endless, missing or malformed,
 * and checks that each ends with status 2 and exactly the expected line on stderr.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

using testing::ReadFile;
using testing::RunInFolder;
using testing::ScratchFolder;

TEST(BoundedInputsTest, FoldersAndEndlessFilesAreRefusedWithOneLine) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder / "dir");
  struct Case {
    std::string arguments;
    std::string message;
  };
  // /dev/zero never ends, so its cases finish only if reading stops at the limit. The printf calls
  // make 70 zeros, and the messages show the first 60 characters of the value: "1,2,3", a tab and
  // 54 zeros in one, a brace and 59 zeros in the other. The tab counts as one character though it
  // is shown as two.
  for (const Case& refused : std::initializer_list<Case>{
           {"--headless --keys-file dir", "keys file 'dir' is a directory"},
           {"--headless --keys-file /dev/zero", "keys file '/dev/zero' holds more than 16 MiB"},
           {"--headless --keys-file missing",
            "cannot read keys file 'missing': No such file or directory"},
           {"render --genes-file /dev/zero -o x.png",
            "genes file '/dev/zero' holds more than 1 MiB"},
           {"render --genes-file dir -o x.png", "genes file 'dir' is a directory"},
           // Bad input is quoted short and escaped.
           {"render --genes \"$(printf '1,2,3\\t')$(printf '%070d' 0)\" -o x.png",
            "bad genes '1,2,3\\t" + std::string(54, '0') + "'...: 3 values, expected 8 or 9"},
           {"--headless --keys \"{$(printf '%070d' 0)}\"", "bad key script: unknown key name {" +
                                                               std::string(59, '0') +
                                                               "... at character offset 0"},
       }) {
    EXPECT_EQ(RunInFolder(folder, "\"$T\" " + refused.arguments + " </dev/null 2>stderr"), 2)
        << refused.arguments;
    // The whole of stderr is compared, so an extra line fails the case too.
    EXPECT_EQ(ReadFile(folder / "stderr"), "twiglings: " + refused.message + "\n");
  }
}

}  // namespace
}  // namespace twig
