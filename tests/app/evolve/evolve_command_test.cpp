/*
 * Runs the program's evolve command through a shell in a scratch folder, then checks its exit
 * status and the files it leaves there: the table, brood rows, key records, plot and stderr. Small
 * helpers split those files into rows and fields, so that the tests can compare one output with
 * another: records replayed against the table, brood rows against the chosen parents, partial
 * tables against the whole. The table's columns are run, strategy, generation, distance,
 * individual and nine genes, and the tests address them by index, from 0 for the run to 5 for
 * gene1. Later tests bound memory, break a run midway and feed in bad arguments, comparing the
 * folder's listing before and after.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/evolve/evolve_arguments.hpp"
#include "app/evolve/target.hpp"
#include "app/run/load_script.hpp"
#include "formats/picture_file.hpp"
#include "session/headless_replay.hpp"
#include "session/run_session.hpp"
#include "support/pictures.hpp"
#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

using testing::Lines;
using testing::ReadFile;
using testing::RunProgramIn;
using testing::ScratchFolder;
using testing::WriteFile;

// Near the defaults 6,2,8,1,2,135,90,10: three steps away.
const std::string kNearTarget = "--target 6,2,8,1,2,137,90,11";

// The table's rows, without its heading.
std::vector<std::string> Rows(const std::filesystem::path& table) {
  std::vector<std::string> rows;
  for (const std::string& line : Lines(ReadFile(table))) {
    // Comment lines start with # and the column heading with "run,"; a data row starts with its
    // run number, so neither test can drop one.
    if (!line.starts_with("#") && !line.starts_with("run,")) {
      rows.push_back(line);
    }
  }
  return rows;
}

// Splits at commas and keeps an empty field in the middle, so the later columns hold their index:
// "2,single-step,5,40,,6" has "" at 4 and "6" at 5. An empty field after a last comma is not
// returned.
std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields;
  std::istringstream in(row);
  for (std::string field; std::getline(in, field, ',');) {
    fields.push_back(field);
  }
  return fields;
}

// Puts the fields from index `from` to the end back together with commas, undoing Fields for the
// tail of a row: from 5 it gives the genes alone. An index past the end gives an empty string.
std::string Joined(const std::vector<std::string>& fields, std::size_t from) {
  std::string joined;
  for (std::size_t at = from; at < fields.size(); ++at) {
    joined += (at == from ? "" : ",") + fields[at];
  }
  return joined;
}

// The fixed SOURCE_DATE_EPOCH sets the date in the table's heading to 1970-01-01 00:00:00 UTC;
// with the real clock, two runs of one experiment could differ in that line. The shell expands $T
// to the program.
std::string Run(const std::string& arguments) { return "SOURCE_DATE_EPOCH=0 $T " + arguments; }

// Gives the exit status and leaves the error output in the folder's file stderr. The shell splits
// the arguments into words, so a value with spaces would need its own quotes.
int Evolve(const ScratchFolder& folder, const std::string& arguments) {
  return testing::RunInFolder(folder, Run("evolve " + arguments + " 2>stderr"));
}

// Changes into the subfolder first, so that relative output names and the file stderr land there.
// Two experiments can then have identical arguments and still write apart.
int EvolveIn(const ScratchFolder& folder, const std::filesystem::path& sub,
             const std::string& arguments) {
  return testing::RunInFolder(
      folder, "cd '" + sub.string() + "' && " + Run("evolve " + arguments + " 2>stderr"));
}

TEST(EvolveCommandTest, EachRecordReplaysToTheLineageOfItsRows) {
  ScratchFolder folder;
  ASSERT_EQ(Evolve(folder,
                   "--target 12,3,5,5,2,100,70,20 --runs 3 --generations 25 --seed 9 "
                   "--select cumulative --select drift --csv t.csv --records rec"),
            0);
  const std::vector<std::string> rows = Rows(folder / "t.csv");
  // 3 runs of 2 strategies with 25 generations make 150 rows. The count is exact only because no
  // run gets to distance 0, where it would stop early.
  ASSERT_EQ(rows.size(), 3U * 2 * 25);
  // The distance is the sum of the absolute differences of genes 1 to 8.
  const std::array<int, 8> target = {12, 3, 5, 5, 2, 100, 70, 20};
  for (const std::string& row : rows) {
    const std::vector<std::string> fields = Fields(row);
    int distance = 0;
    for (std::size_t gene = 0; gene < target.size(); ++gene) {
      // Gene1 is column 5 and gene8 column 12; gene9 in column 13 does not count. The default
      // genes 6,2,8,1,2,135,90,10, for example, are 6+1+3+4+0+35+20+10 = 79 from this target.
      distance += std::abs(std::stoi(fields[5 + gene]) - target[gene]);
    }
    ASSERT_EQ(std::to_string(distance), fields[3]) << row;
  }
  for (const std::string record : {"1-cumulative", "2-drift", "3-cumulative"}) {
    ASSERT_EQ(testing::RunInFolder(folder, "$T --headless --keys-file rec/" + record +
                                               ".keys --lineage " + record + ".csv"),
              0);
    std::vector<std::string> expected;
    // Turns a record's name into the start of its table rows: "2-drift" becomes "2,drift,". This
    // takes the run number to be a single digit, which holds for the three runs here.
    const std::string run = record.substr(0, 1) + "," + record.substr(2) + ",";
    for (const std::string& row : rows) {
      if (row.starts_with(run)) {
        const std::vector<std::string> fields = Fields(row);
        // generation, individual and genes, without the distance
        expected.push_back(fields[2] + "," + Joined(fields, 4));
      }
    }
    std::vector<std::string> lineage = Lines(ReadFile(folder / (record + ".csv")));
    // The lineage file starts with a heading, while the expected rows have none.
    lineage.erase(lineage.begin());
    EXPECT_EQ(lineage, expected) << record;
  }
  // The other tools take a record as they take any other.
  EXPECT_EQ(testing::RunInFolder(folder, "$T history rec/2-drift.keys -o history.png"), 0);
  EXPECT_EQ(testing::RunInFolder(folder,
                                 "$T --headless --resume rec/3-cumulative.keys "
                                 "--at-generation 10 --keys '0{Enter}' --lineage r.csv"),
            0);
  // The record is taken up at generation 10 and the brood there is answered with 0, which ends the
  // session. That leaves the heading and the nine parents chosen before it.
  EXPECT_EQ(Lines(ReadFile(folder / "r.csv")).size(), 1U + 9);
}

// Leaves out --runs, --generations and --select, so the row count and the last row show their
// defaults. The target is 2790 steps from the default genes (10+8+0+7+0+865+910+990), too far for
// a run to arrive and cut its rows short.
TEST(EvolveCommandTest, ByDefaultAHundredRunsOfTwoHundredGenerations) {
  ScratchFolder folder;
  ASSERT_EQ(Evolve(folder, "--target 16,10,8,8,2,1000,1000,1000 --seed 2 --csv t.csv"), 0);
  const std::vector<std::string> rows = Rows(folder / "t.csv");
  ASSERT_EQ(rows.size(), 100U * 200);
  EXPECT_EQ(rows.back().substr(0, 19), "100,cumulative,200,");
}

TEST(EvolveCommandTest, TheSameSeedGivesTheSameBytesOnAnyNumberOfThreads) {
  ScratchFolder folder;
  const std::filesystem::path one = folder / "one";
  const std::filesystem::path eight = folder / "eight";
  std::filesystem::create_directory(one);
  std::filesystem::create_directory(eight);
  // The table's heading repeats these arguments, so both experiments must name their files alike;
  // a folder name in them would make the bytes differ.
  const std::string experiment =
      "--target 10,4,6,3,2,120,60,20 --runs 12 --generations 30 --seed 77 --select cumulative "
      "--select single-step --select drift --csv t.csv --broods b.csv --records rec --plot p.svg";
  ASSERT_EQ(EvolveIn(folder, one, experiment + " -j 1"), 0);
  ASSERT_EQ(EvolveIn(folder, eight, experiment + " -j 8"), 0);
  for (const std::string file : {"t.csv", "b.csv", "p.svg", "rec/7-drift.keys"}) {
    EXPECT_EQ(ReadFile(one / file), ReadFile(eight / file)) << file;
  }
  EXPECT_EQ(ReadFile(one / "stderr"), "");
  const std::vector<std::string> heading = Lines(ReadFile(one / "t.csv"));
  // The -j option is missing from the repeated command line. If it were there, the tables of 1 and
  // 8 threads could not be equal.
  EXPECT_EQ(heading[0], "# twiglings evolve " + experiment);
  EXPECT_TRUE(heading[1].starts_with("# version "));
  EXPECT_EQ(heading[2], "# date 1970-01-01 00:00:00 UTC");
  EXPECT_EQ(heading[3], "# seed 77");
  EXPECT_EQ(heading[4],
            "run,strategy,generation,distance,individual,gene1,gene2,gene3,gene4,gene5,"
            "gene6,gene7,gene8,gene9");
}

// A run's rows depend on the seed and the run's own number, not on which runs share the command.
// Runs 1 to 3 and then 4 to 7 can only join up to the whole table if the rows are grouped by run
// first and by strategy within it.
TEST(EvolveCommandTest, TheTablesOfThePartsFollowOneAnotherAsTheTableOfTheWhole) {
  ScratchFolder folder;
  const std::string experiment =
      "--target 10,4,6,3,2,120,60,20 --generations 20 --seed 5 --select drift --select "
      "cumulative";
  ASSERT_EQ(Evolve(folder, experiment + " --runs 7 --csv whole.csv"), 0);
  ASSERT_EQ(Evolve(folder, experiment + " --runs 3 --csv first.csv"), 0);
  ASSERT_EQ(Evolve(folder, experiment + " --runs 4 --first-run 4 --csv second.csv"), 0);
  std::vector<std::string> parts = Rows(folder / "first.csv");
  const std::vector<std::string> second = Rows(folder / "second.csv");
  parts.insert(parts.end(), second.begin(), second.end());
  EXPECT_EQ(parts, Rows(folder / "whole.csv"));
  // Within a run the strategies keep the order of the --select options, here drift before
  // cumulative.
  EXPECT_EQ(parts.front().substr(0, 8), "1,drift,");
  EXPECT_EQ(parts.back().substr(0, 13), "7,cumulative,");
}

TEST(EvolveCommandTest, CumulativeSelectionReachesANearTargetThatSingleStepDoesNot) {
  ScratchFolder folder;
  ASSERT_EQ(Evolve(folder, kNearTarget + " --runs 10 --generations 60 --seed 3 --select "
                                         "single-step --select cumulative --csv t.csv"),
            0);
  // Holds the numbers of the cumulative runs that arrived. Both strategies number their runs from
  // 1, so single-step rows must stay out of it.
  std::set<std::string> cumulative_arrived;
  int single_step_rows = 0;
  for (const std::string& row : Rows(folder / "t.csv")) {
    const std::vector<std::string> fields = Fields(row);
    if (fields[1] == "single-step") {
      ++single_step_rows;
      EXPECT_NE(fields[3], "0") << row;
    } else if (fields[3] == "0") {
      // A run stops at distance 0: that is its last row.
      EXPECT_TRUE(cumulative_arrived.insert(fields[0]).second) << row;
    }
  }
  // Every offspring is mutated, the parent is not kept: a run can step away again, and a few may
  // not arrive in time.
  EXPECT_GE(cumulative_arrived.size(), 8U);
  // No single-step run arrives, so none ends early and each gives its full 60 rows.
  EXPECT_EQ(single_step_rows, 10 * 60);
}

TEST(EvolveCommandTest, TheStartIsTypedAndTheDefaultsAreAskedFor) {
  ScratchFolder folder;
  ASSERT_EQ(
      Evolve(folder, kNearTarget + " --runs 1 --generations 2 --seed 1 --records typed --start "
                                   "4,3,5,5,1,90,-45,12"),
      0);
  // The answer y is followed by the eight genes, one to a line. With the defaults the answer is n
  // and no gene lines follow, as the second half of the test shows.
  EXPECT_TRUE(ReadFile(folder / "typed/1-cumulative.keys")
                  .starts_with("y\n4\n3\n5\n5\n1\n90\n-45\n12\n\n\n{Clock="));
  ASSERT_EQ(Evolve(folder, kNearTarget + " --runs 1 --generations 2 --seed 1 --records defaults"),
            0);
  const std::string keys = ReadFile(folder / "defaults/1-cumulative.keys");
  // No view alone, then a number; the last brood is answered with 0.
  EXPECT_TRUE(keys.starts_with("n\n\n\n\n{Clock=")) << keys;
  EXPECT_TRUE(keys.ends_with("n\n0\n")) << keys;
}

// The starting genes a session sets up, as the dialogue leaves them in row 1.
class StartingGenes final : public ParentChoiceListener {
 public:
  // Appends to the text without clearing it, so a second call would run two gene lists together
  // and the comparison with the table would fail.
  void StartingGenesSet(const GeneTable& genes) override {
    for (int gene = 1; gene <= 8; ++gene) {
      text += (gene == 1 ? "" : ",") + std::to_string(genes.Get(1, gene).Value());
    }
  }
  // Left empty because the test compares just the starting genes.
  void ParentChosen(Integer /*individual*/, const GeneTable& /*genes*/) override {}
  std::string text;
};

TEST(EvolveCommandTest, ASingleStepRecordIsTheSessionOfItsLastRandomSelection) {
  ScratchFolder folder;
  ASSERT_EQ(Evolve(folder, kNearTarget + " --runs 2 --generations 5 --seed 4 --select "
                                         "single-step --csv t.csv --records rec"),
            0);
  const std::vector<std::string> rows = Rows(folder / "t.csv");
  ASSERT_EQ(rows.size(), 10U);
  std::set<std::string> draws;
  for (const std::string& row : rows) {
    // Takes the genes alone. With the run and generation included the rows would differ in any
    // case, and the size of the set would say nothing about the draws.
    draws.insert(Joined(Fields(row), 5));
  }
  EXPECT_EQ(draws.size(), rows.size()) << "every generation draws afresh";
  HeadlessReplay replay(LoadRecording(folder / "rec/2-single-step.keys"), std::nullopt,
                        [] { ADD_FAILURE() << "a record of evolve holds every clock reading"; });
  StartingGenes genes;
  EXPECT_EQ(RunSession(replay.Get(), {{}, &genes}), 0);
  const std::vector<std::string> last = Fields(rows.back());
  // A single-step row names no individual: its genes are those set at the start of the session,
  // not those of an offspring picked from a brood.
  EXPECT_EQ(last[4], "");
  // The listener collects genes 1 to 8, while the row also has gene9, which is 0 here.
  EXPECT_EQ(genes.text + ",0", Joined(last, 5));
}

TEST(EvolveCommandTest, APictureTargetCountsThePixelsApartFromTheIndividualRenderedAlone) {
  ScratchFolder folder;
  const std::string near = "6,2,8,1,2,140,90,10";
  const std::string far = "6,3,8,1,2,135,90,10";
  ASSERT_EQ(RunProgramIn(folder, "render --genes " + near + " -o near.pbm"), 0);
  ASSERT_EQ(RunProgramIn(folder, "render --genes " + far + " --display-pixels -o far.png"), 0);
  const testing::Picture a = testing::ReadPbm(folder / "near.pbm");
  const testing::Picture b = testing::ReadPng(folder / "far.png");
  int apart = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 640; ++x) {
      apart += a.Lit(x, y) != b.Lit(x, y) ? 1 : 0;
    }
  }
  // If the two pictures were alike, the distances expected below would all be 0 and could not tell
  // the individuals apart.
  ASSERT_GT(apart, 0);
  GeneTable genes;
  const std::array<int, 8> near_genes = {6, 2, 8, 1, 2, 140, 90, 10};
  const std::array<int, 8> far_genes = {6, 3, 8, 1, 2, 135, 90, 10};
  for (int gene = 1; gene <= 8; ++gene) {
    // The table counts genes from 1 and the array from 0. The genes go into rows 3 and 5 so that
    // the distance function has to read the individual it is asked for.
    genes.Set(3, gene, near_genes[gene - 1]);
    genes.Set(5, gene, far_genes[gene - 1]);
  }
  const DistanceToTarget to_near = DistanceTo(ReadPicture(folder / "near.pbm"));
  const DistanceToTarget to_far = DistanceTo(ReadPicture(folder / "far.png"));
  EXPECT_EQ(to_near(genes, 3), 0);
  EXPECT_EQ(to_near(genes, 5), apart);
  EXPECT_EQ(to_far(genes, 3), apart);
  EXPECT_EQ(to_far(genes, 5), 0);
  // The whole command with it, as render's PNG of square pixels: an offspring that draws as the
  // picture is at distance 0.
  ASSERT_EQ(RunProgramIn(folder, "render --genes " + near + " -o near.png"), 0);
  ASSERT_EQ(Evolve(folder, "--target-picture near.png --start " + near +
                               " --runs 4 --generations 3 --seed 2 --csv t.csv"),
            0);
  int arrived = 0;
  for (const std::string& row : Rows(folder / "t.csv")) {
    arrived += Fields(row)[3] == "0" ? 1 : 0;
  }
  EXPECT_GT(arrived, 0);
}

TEST(EvolveCommandTest, BroodRowsHoldEveryIndividualWithItsParentMarked) {
  ScratchFolder folder;
  ASSERT_EQ(Evolve(folder, kNearTarget + " --runs 2 --generations 4 --seed 8 --select drift "
                                         "--csv t.csv --broods b.csv"),
            0);
  std::vector<std::string> chosen;
  std::vector<std::string> broods = Lines(ReadFile(folder / "b.csv"));
  EXPECT_EQ(broods.front(),
            "run,strategy,generation,individual,chosen,gene1,gene2,gene3,gene4,gene5,gene6,gene7,"
            "gene8,gene9");
  // The heading goes through this loop too, but its fifth field is the word "chosen", not "1", so
  // it is passed over.
  for (const std::string& row : broods) {
    const std::vector<std::string> fields = Fields(row);
    if (fields[4] == "1") {
      // Brood rows have the individual in column 3 and the mark in column 4, table rows the
      // distance in 3 and the individual in 4. Both are brought to run, strategy, generation,
      // individual and genes, which start at column 5 in either file.
      chosen.push_back(fields[0] + "," + fields[1] + "," + fields[2] + "," + fields[3] + "," +
                       Joined(fields, 5));
    }
  }
  std::vector<std::string> expected;
  for (const std::string& row : Rows(folder / "t.csv")) {
    const std::vector<std::string> fields = Fields(row);
    expected.push_back(fields[0] + "," + fields[1] + "," + fields[2] + "," + fields[4] + "," +
                       Joined(fields, 5));
  }
  EXPECT_EQ(chosen, expected);
  // Six offspring a generation, and the brood at which each run ended, none of it chosen.
  EXPECT_EQ(broods.size(), 1U + 2 * 5 * 6);
}

TEST(EvolveCommandTest, ThePlotHasAPanelPairPerStrategyWithLabelledAxes) {
  ScratchFolder folder;
  ASSERT_EQ(Evolve(folder, kNearTarget + " --runs 5 --generations 30 --seed 1 --select "
                                         "cumulative --select drift --plot p.svg"),
            0);
  const std::string svg = ReadFile(folder / "p.svg");
  // The brackets around a label match it as the whole text of an element: ">runs<" is not
  // satisfied by "of 5 runs reached the target".
  for (const std::string text :
       {"cumulative: ", "drift: ", " of 5 runs reached the target", ">generation<",
        ">distance to the target<", ">generations to the target<", ">runs<", ">never<", ">median<",
        ">10-90 % of runs<", ">one run<"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
  ASSERT_EQ(Evolve(folder, kNearTarget + " --runs 5 --generations 30 --seed 1 --plot p.png"), 0);
  const testing::Picture png = testing::ReadPng(folder / "p.png");
  EXPECT_EQ(png.width, 900);
  EXPECT_EQ(png.height, 290);
}

// On a terminal the progress line is rewritten in place and ends with the runs done; elsewhere
// (every other test here) stderr stays empty.
TEST(EvolveCommandTest, AProgressLineOnlyOnATerminal) {
  ScratchFolder folder;
  // Without script(1) the test is skipped, not failed, as nothing else here can provide a
  // terminal.
  if (std::system("command -v script >/dev/null") != 0) {
    GTEST_SKIP() << "no script(1) to give the program a terminal";
  }
  // The program's stdout goes to /dev/null, so just its stderr reaches the terminal that script
  // makes, and script copies that into the file tty. With -e, script returns the program's own
  // exit status.
  ASSERT_EQ(testing::RunInFolder(folder, "script -qec \"$T evolve " + kNearTarget +
                                             " --runs 30 --seed 1 >/dev/null\" /dev/null >tty"),
            0);
  const std::string tty = ReadFile(folder / "tty");
  EXPECT_TRUE(tty.starts_with("\r")) << tty;
  EXPECT_NE(tty.find("30 of 30 runs, "), std::string::npos) << tty;
  EXPECT_NE(tty.find(" runs/s, 0 s left"), std::string::npos) << tty;
}

// Lists files and folders at any depth by relative path, so that two listings can be compared. It
// sees names, not contents: a changed file needs a check of its own.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    names.insert(std::filesystem::relative(entry.path(), folder).string());
  }
  return names;
}

// Far enough that no run arrives: every run breeds all its generations.
const std::string kFarExperiment =
    "--target 16,10,8,8,2,1000,1000,1000 --generations 20 --seed 1 --csv t.csv --broods b.csv";

// For children, ru_maxrss is the peak of the largest one waited for so far, not a sum, and it
// never falls. The smaller experiment must therefore be measured first; Linux gives the value in
// kilobytes.
long PeakOfLargestProgramRunKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  return usage.ru_maxrss;
}

// Sixteen times the runs with every output add next to nothing to the peak resident size, where
// holding the rows until the end took about 45 MB more. An address-checking build holds freed
// memory back for a while, which would grow with the runs: it is told to reuse it at once.
TEST(EvolveCommandTest, MemoryStaysFlatInTheRunsWithEveryOutput) {
  ScratchFolder folder;
  // The name twig::Run is spelled out because, inside a test body, plain Run would find the
  // private member of ::testing::Test. The ${ASAN_OPTIONS:+...} part keeps options already set and
  // adds the separating colon only if there are some.
  const auto runs = [&folder](const char* count) {
    return testing::RunInFolder(
        folder, "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0 " +
                    twig::Run("evolve " + kFarExperiment + " --plot p.svg -j 4 --runs " + count +
                              " 2>stderr"));
  };
  ASSERT_EQ(runs("250"), 0);
  const long few = PeakOfLargestProgramRunKilobytes();
  ASSERT_EQ(runs("4000"), 0);
  const long many = PeakOfLargestProgramRunKilobytes();
  // Shows that the larger experiment really wrote its 80000 rows, so the memory figure is that of
  // a full run.
  EXPECT_EQ(Rows(folder / "t.csv").size(), 4000U * 20);
  EXPECT_EQ(ReadFile(folder / "stderr"), "");
  EXPECT_LT(many - few, 8192) << few << " kB for 250 runs, " << many << " kB for 4000";
}

// The table and the brood rows go to temporaries as the runs end, and appear only whole: a write
// that fails midway and a stop signal midway leave the old table, no brood file and no temporary.
TEST(EvolveCommandTest, AFailureOrAStopMidwayLeavesTheOldTableAndNoTemporary) {
  ScratchFolder folder;
  WriteFile(folder / "t.csv", "an old table\n");
  // Created beforehand so that the listing taken next already has it; otherwise the redirected
  // stderr would count as a file left behind.
  WriteFile(folder / "stderr", "");
  const std::set<std::string> before = FilesIn(folder.Path());
  // So many runs take the output far past the size limit below, and keep the program busy long
  // enough for the signal to catch it at work.
  const std::string experiment = kFarExperiment + " --runs 100000 -j 2";
  // bash counts ulimit -f in blocks of 1024 bytes; SIGXFSZ ignored makes the limit a write error.
  EXPECT_EQ(testing::RunInFolder(folder,
                                 "bash -c 'trap \"\" XFSZ; ulimit -f 256; exec \"$0\" "
                                 "evolve " +
                                     experiment + "' \"$T\" 2>stderr"),
            4);
  // The limit is 256 x 1024 = 262144 bytes for each file. The brood file meets it first: a run
  // adds 20 rows to the table but 21 broods of six, 126 rows, to the broods.
  EXPECT_EQ(ReadFile(folder / "stderr"),
            "twiglings: cannot write broods file 'b.csv': File too large\n");
  EXPECT_EQ(FilesIn(folder.Path()), before);
  EXPECT_EQ(ReadFile(folder / "t.csv"), "an old table\n");

  // This program is started from a list of arguments, so the experiment is split at blanks here.
  // That works as long as no argument contains a blank.
  std::vector<std::string> arguments{"evolve"};
  std::istringstream words(experiment);
  for (std::string word; words >> word;) {
    arguments.push_back(word);
  }
  testing::RunningProgram program(folder, arguments);
  // True once a temporary has grown past 100000 bytes, which shows that rows are being written
  // while the runs go on and that a signal now would come midway.
  const auto streamed = [&folder] {
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      if (entry.path().filename().string().starts_with(".twiglings-") &&
          entry.file_size() > 100000) {
        return true;
      }
    }
    return false;
  };
  // Looks every 10 ms for up to about 10 seconds; if no temporary has grown by then, the assertion
  // below fails instead of the test waiting forever.
  for (int tries = 0; tries < 1000 && !streamed(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(streamed());
  program.Signal(SIGTERM);
  // 143 is 128 + 15, the usual status for an end by SIGTERM.
  EXPECT_EQ(program.Wait(), 143);
  // The earlier listing has no file named stdout, so it must go before the two are compared.
  std::filesystem::remove(folder / "stdout");
  EXPECT_EQ(FilesIn(folder.Path()), before);
  EXPECT_EQ(ReadFile(folder / "t.csv"), "an old table\n");
}

// One refused command line: the name becomes the test's suffix, so it must be unique and without
// blanks or hyphens; the arguments are added to the common ones; the message is a part of the
// expected error line.
struct BadArguments {
  const char* name;
  std::string arguments;
  std::string message;
};

class EvolveRefusalTest : public ::testing::TestWithParam<BadArguments> {};

TEST_P(EvolveRefusalTest, GivesOneLineAndStatus2AndWritesNothing) {
  ScratchFolder folder;
  // A well-formed picture of 8 x 1 pixels, its one row packed in a single byte. It is therefore
  // refused for its size, not its format, and also serves as the plain file where a folder is
  // wanted.
  WriteFile(folder / "small.pbm", std::string("P4\n8 1\n") + '\xff');
  std::filesystem::create_directory(folder / "rec");
  // Has the name that the first run of the default strategy would give its record, so --records
  // rec meets a file that is already there.
  WriteFile(folder / "rec/1-cumulative.keys", "n\n");
  WriteFile(folder / "stderr", "");
  const std::set<std::string> before = FilesIn(folder.Path());
  // The case's arguments come after the common ones, and some give an option again: with --plot
  // p.gif after --plot p.svg, the expected message is about the later value.
  EXPECT_EQ(Evolve(folder, "--csv t.csv --plot p.svg --broods b.csv " + GetParam().arguments), 2);
  const std::string error = ReadFile(folder / "stderr");
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
  // Equal listings mean that no table, plot, brood file or record was begun before the refusal.
  EXPECT_EQ(FilesIn(folder.Path()), before);
}

// Gene 1 must lie from 1 to 16, and the cases try both sides: 17 in a target and 0 in a start give
// the same message.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvolveRefusalTest,
    ::testing::Values(
        BadArguments{"NoTarget", "--runs 2", "give one target"},
        BadArguments{"TwoTargets", kNearTarget + " --target-picture small.pbm", "give one target"},
        BadArguments{"SevenGenes", "--target 1,2,3,4,5,6,7", "expected 8"},
        BadArguments{"BroodTooLarge", "--target 17,2,8,1,2,135,90,10", "from 1 to 16"},
        BadArguments{"TooManyLevels", "--target 6,11,8,1,2,135,90,10", "bad genes"},
        BadArguments{"StartTooLarge", kNearTarget + " --start 0,2,8,1,2,135,90,10", "from 1 to 16"},
        BadArguments{"UnknownStrategy", kNearTarget + " --select lamarck", "invalid strategy"},
        BadArguments{"NoRuns", kNearTarget + " --runs 0", "invalid number of runs"},
        BadArguments{"WordForGenerations", kNearTarget + " --generations many",
                     "invalid number of generations"},
        BadArguments{"NoThreads", kNearTarget + " -j 0", "invalid number of threads"},
        BadArguments{"NegativeSeed", kNearTarget + " --seed -1", "invalid seed"},
        BadArguments{"FirstRunZero", kNearTarget + " --first-run 0", "invalid first run"},
        BadArguments{"PlotAsGif", kNearTarget + " --plot p.gif", "must end in .svg or .png"},
        BadArguments{"MissingPicture", "--target-picture missing.png", "missing.png"},
        BadArguments{"PictureOfTheWrongSize", "--target-picture small.pbm", "not 640 x 200"},
        BadArguments{"TableInAMissingFolder", kNearTarget + " --csv none/t.csv", "none/t.csv"},
        BadArguments{"RecordThere", kNearTarget + " --records rec", "exists already"},
        BadArguments{"RecordsInAFile", kNearTarget + " --records small.pbm", "is no folder"},
        BadArguments{"BroodsAreTheTable", kNearTarget + " --broods t.csv --csv t.csv", "is both"},
        BadArguments{"TableOfAnotherKind", kNearTarget + " --csv t.keys", "must end in .csv"},
        BadArguments{"UnknownOption", kNearTarget + " --colour", "--colour"}),
    [](const ::testing::TestParamInfo<BadArguments>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace twig
