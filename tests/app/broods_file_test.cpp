#include "app/run/broods_file.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

using testing::Lines;
using testing::ReadFile;
using testing::ScratchFolder;

// Three offspring; the first, which keeps the brood size, is chosen, then the run ends at the
// next brood.
TEST(BroodsFileTest, EveryIndividualOfEveryBroodWithTheChosenOneMarked) {
  ScratchFolder folder;
  const std::string keys =
      "'y{Enter}3{Enter}2{Enter}8{Enter}1{Enter}2{Enter}135{Enter}90{Enter}10{Enter}{Enter}"
      "{Enter}n{Enter}1{Enter}n{Enter}0{Enter}'";
  ASSERT_EQ(testing::RunInFolder(folder, "$T --headless --clock 12:00:00.00 --keys " + keys +
                                             " --broods b.csv --lineage l.csv"),
            0);
  const std::vector<std::string> broods = Lines(ReadFile(folder / "b.csv"));
  ASSERT_EQ(broods.size(), 1U + 3 + 3);
  EXPECT_EQ(broods[0], BroodRows::kHeader);
  std::vector<std::string> flags;
  for (std::size_t row = 1; row < broods.size(); ++row) {
    flags.push_back(broods[row].substr(0, 6));
  }
  EXPECT_EQ(flags,
            (std::vector<std::string>{"1,1,1,", "1,2,0,", "1,3,0,", "2,1,0,", "2,2,0,", "2,3,0,"}));
  // The chosen row is the lineage's row.
  const std::vector<std::string> lineage = Lines(ReadFile(folder / "l.csv"));
  ASSERT_EQ(lineage.size(), 2U);
  EXPECT_EQ("1,1," + broods[1].substr(6), lineage[1]);
  // A second run appends under the same header.
  ASSERT_EQ(testing::RunInFolder(
                folder, "$T --headless --clock 12:00:00.00 --keys " + keys + " --broods b.csv"),
            0);
  EXPECT_EQ(Lines(ReadFile(folder / "b.csv")).size(), 1U + 2 * 6);
}

}  // namespace
}  // namespace twig
