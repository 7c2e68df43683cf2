#include "platform/brood_genes.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace twig {
namespace {

// A brood of three bred from the defaults: 1 stepped gene 5 up, 2 stepped the hidden gene 9, 3
// stepped gene 2 down; individual 2 is being seen alone.
BroodGenes Brood() {
  BroodGenes brood;
  const GeneSet parent = {6, 2, 8, 1, 2, 135, 90, 10, 0};
  brood.before = {parent, parent, parent};
  brood.individuals = {{6, 2, 8, 1, 3, 135, 90, 10, 0},
                       {6, 2, 8, 1, 2, 135, 90, 10, 1},
                       {6, 1, 8, 1, 2, 135, 90, 10, 0}};
  brood.parent = {7, 2, 8, 1, 2, 135, 90, 10, 5};
  return brood;
}

TEST(BroodGenesTest, KeepsThePointedOneTheOneAloneOrTheParent) {
  BroodGenes brood = Brood();
  EXPECT_EQ(KeptIndividual(brood, 3), brood.individuals[2]);
  EXPECT_EQ(KeptIndividual(brood, std::nullopt), brood.parent);
  EXPECT_EQ(KeptIndividual(brood, 4), brood.parent);  // no fourth: nothing pointed at
  brood.alone = 2;
  EXPECT_EQ(KeptIndividual(brood, std::nullopt), brood.individuals[1]);
  EXPECT_EQ(KeptIndividual(brood, 1), brood.individuals[0]);
}

TEST(BroodGenesTest, ShowsTheOneAloneBeforeThePointedOne) {
  BroodGenes brood = Brood();
  EXPECT_EQ(IndividualShown(brood, 3), 3);
  EXPECT_EQ(IndividualShown(brood, std::nullopt), std::nullopt);
  EXPECT_EQ(IndividualShown(brood, 0), std::nullopt);
  brood.alone = 2;
  EXPECT_EQ(IndividualShown(brood, 3), 2);
}

// Numbered as the magnified view numbers them, and the gene its mutation changed marked, the
// hidden gene 9 too.
TEST(BroodGenesTest, ListsNineGenesWithTheChangedOneMarked) {
  const BroodGenes brood = Brood();
  const std::vector<std::string> first = GeneLines(brood, 1);
  ASSERT_EQ(first.size(), 9U);
  EXPECT_EQ(first[0], " 1  :  6 ");
  EXPECT_EQ(first[4], " 5  :  3  <");
  EXPECT_EQ(first[5], " 6  :  135 ");
  EXPECT_EQ(GeneLines(brood, 2)[8], " 9  :  1  <");
  EXPECT_EQ(GeneLines(brood, 3)[1], " 2  :  1  <");
  EXPECT_EQ(GeneLines(brood, 3)[4], " 5  :  2 ");
}

}  // namespace
}  // namespace twig
