#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

namespace fs = std::filesystem;

// Every snapshot of two trace folders, file for file.
void ExpectSameTraces(const fs::path& left, const fs::path& right) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(left)) {
    ++files;
    EXPECT_EQ(testing::ReadFile(entry.path()), testing::ReadFile(right / entry.path().filename()))
        << entry.path().filename();
  }
  EXPECT_EQ(files, std::distance(fs::directory_iterator(right), fs::directory_iterator{}));
  EXPECT_GT(files, 16);  // beyond the eight genes
}

// --genes types the genes through the dialogue, so its trace is the trace of typing them; a
// ninth gene is not typed, since the dialogue asks for none. Keys given as well follow them, and
// genes that overflow in drawing end in the same failure report.
TEST(StartingGenesTest, TraceEqualsTypingTheGenes) {
  struct Case {
    const char* genes;
    const char* typed;
  };
  for (const Case& c :
       {Case{"6,3,8,1,2,135,90,10", "y\n6\n3\n8\n1\n2\n135\n90\n10\n"},
        Case{"16,10,-8,0,-3,-32768,32767,1,44", "y\n16\n10\n-8\n0\n-3\n-32768\n32767\n1\n"},
        Case{" 1 , 0,8,1,2,135,90,10", "y\n1\n0\n8\n1\n2\n135\n90\n10\n"}}) {
    const testing::ScratchFolder folder;
    const std::string then = "\n\ny\n1\n2\n\n3\n";
    testing::WriteFile(folder / "then.keys", then);
    testing::WriteFile(folder / "typed.keys", c.typed + then);
    const std::string run = "\"$T\" --headless --clock 12:00:00.00 ";
    const int given = testing::RunInFolder(
        folder, run + "--genes '" + c.genes + "' --keys-file then.keys --trace given");
    EXPECT_EQ(testing::RunInFolder(folder, run + "--keys-file typed.keys --trace typed"), given)
        << c.genes;
    ExpectSameTraces(folder / "given", folder / "typed");
  }
}

// What "Gene  n  Value ? " would ask again is refused before anything opens or is written: one
// line on stderr, status 2, no record.
TEST(StartingGenesTest, RefusesWhatTheDialogueRefuses) {
  for (const char* genes : {"17,2,8,1,2,135,90,10", "0,2,8,1,2,135,90,10", "-1,2,8,1,2,135,90,10",
                            "6,11,8,1,2,135,90,10", "6,2,8,1,2,135,90,32768", "6,2,8,1,2,135,90",
                            "6,2,8,1,2,135,90,x", "6,2,8,1,2,135,90,10,0,0", ""}) {
    const testing::ScratchFolder folder;
    EXPECT_EQ(testing::RunInFolder(
                  folder, std::string("\"$T\" --genes '") + genes + "' --record r.keys 2>stderr"),
              2)
        << genes;
    const std::string error = testing::ReadFile(folder / "stderr");
    EXPECT_EQ(error.rfind("twiglings: bad genes '", 0), 0U) << error;
    EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
    EXPECT_FALSE(fs::exists(folder / "r.keys")) << genes;
  }
  const testing::ScratchFolder folder;
  EXPECT_EQ(testing::RunInFolder(folder,
                                 "\"$T\" --genes 6,2,8,1,2,135,90,10 --resume r.keys "
                                 "--at-generation 1 2>/dev/null"),
            2);
}

}  // namespace
}  // namespace twig
