/*
 * Checks the lineage file, first by calling its listener methods directly and then through whole
 * scripted sessions. A drawn brood moves the generation on, and a chosen parent adds one row with
 * that generation, the individual and its nine genes. Each LineageFile lives in a block of its
 * own, so that it is destroyed, and its file closed, before the test reads the text back.
 */
#include "app/run/lineage_file.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "formats/usage_error.hpp"
#include "session/run_session.hpp"
#include "support/scratch_folder.hpp"
#include "support/screen_keeper.hpp"
#include "support/scripted_headless.hpp"

namespace twig {
namespace {

using testing::Lines;
using testing::ReadFile;
using testing::ScratchFolder;
using testing::ScreenKeeper;

const std::string kHeader =
    "generation,individual,gene1,gene2,gene3,gene4,gene5,gene6,gene7,gene8,gene9\n";

TEST(LineageFileTest, WritesTheHeaderOnceAndTheChosenRowWithItsOwnNinthGene) {
  ScratchFolder folder;
  GeneTable genes;
  for (Integer gene = 1; gene <= 8; ++gene) {
    for (Integer row = 1; row <= 16; ++row) {
      // Genes 1 to 8 are 10 to 80 in every row, so only the individual's number and the ninth gene
      // can show that the right row was written.
      genes.Set(row, gene, gene * 10);
    }
  }
  genes.Set(3, 9, -7);
  {
    LineageFile lineage(folder / "lineage.csv");
    lineage.BroodDrawn(genes, 16);
    lineage.ParentChosen(3, genes);
    lineage.BroodDrawn(genes, 16);
    lineage.ParentChosen(1, genes);
  }
  // A second run appends and counts its generations afresh.
  {
    // Opened on a file that already has rows: the header must not come again, and the count starts
    // over, so this choice is written as generation 1 and not 3.
    LineageFile lineage(folder / "lineage.csv");
    lineage.BroodDrawn(genes, 16);
    lineage.ParentChosen(16, genes);
  }
  EXPECT_EQ(ReadFile(folder / "lineage.csv"), kHeader +
                                                  "1,3,10,20,30,40,50,60,70,80,-7\n"
                                                  "2,1,10,20,30,40,50,60,70,80,0\n"
                                                  "1,16,10,20,30,40,50,60,70,80,0\n");
  // A missing folder is not created; the constructor itself throws, before any brood is drawn.
  EXPECT_THROW(LineageFile(folder / "missing" / "lineage.csv"), UsageError);
}

// A scripted run from typed genes: individual 4 is viewed and chosen, then individual 2 of its
// brood, then the run ends. Each choice is the lineage's line, with the genes the view listed.
TEST(LineageFileTest, ScriptedRunGivesOneLinePerChoiceAndNoneForTheEnd) {
  ScratchFolder folder;
  const std::string keys =
      "Y\n6\n2\n8\n1\n2\n135\n90\n10\n\n\nY\n4\n1\n\nN\n4\nY\n2\n1\n\nN\n2\nN\n0\n";
  testing::ScriptedHeadless headless(keys, TimeOfDay{10, 20, 30, 40});
  // Sits between the session and the headless screen and keeps the screens, so the genes a view
  // listed can be compared with the file after the run.
  ScreenKeeper keeper(headless.Top());
  {
    LineageFile lineage(folder / "lineage.csv");
    SessionOutputs outputs;
    // The session only borrows the file through this pointer, so lineage must outlive RunSession.
    outputs.lineage = &lineage;
    ASSERT_EQ(RunSession(keeper, outputs), 0);
  }
  const std::vector<Screen> viewed = keeper.Asking("Press RETURN to continue");
  ASSERT_EQ(viewed.size(), 2u);

  const std::vector<std::string> lines = Lines(ReadFile(folder / "lineage.csv"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0] + "\n", kHeader);
  // Generation, individual and the genes read off the view, up to a comma. What follows that comma
  // is not compared with the view and need only begin with a number.
  const std::string expected[] = {"1,4," + ScreenKeeper::ListedGenes(viewed[0]) + ",",
                                  "2,2," + ScreenKeeper::ListedGenes(viewed[1]) + ","};
  for (std::size_t generation = 0; generation < 2; ++generation) {
    const std::string& line = lines[generation + 1];
    ASSERT_TRUE(line.starts_with(expected[generation])) << line;
    EXPECT_NO_THROW(std::stoi(line.substr(expected[generation].size()))) << line;
  }
}

TEST(LineageFileTest, RunEndedAtTheFirstChoiceLeavesOnlyTheHeader) {
  ScratchFolder folder;
  testing::ScriptedHeadless headless("N\nN\n\n\nN\n0\n", TimeOfDay{});
  {
    LineageFile lineage(folder / "lineage.csv");
    SessionOutputs outputs;
    outputs.lineage = &lineage;
    ASSERT_EQ(RunSession(headless.Top(), outputs), 0);
  }
  // One brood was drawn, but the answer 0 chooses no parent, so no row follows. The header is
  // there even so.
  EXPECT_EQ(ReadFile(folder / "lineage.csv"), kHeader);
}

}  // namespace
}  // namespace twig
