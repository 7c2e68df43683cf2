/*
 * Runs the program in a scratch folder, lets it record sessions there, has the history command
 * draw them, and reads the pictures back. The main test sets one session against three sources:
 * the screens traced while it ran, broods rendered anew from the genes in the SVG, and the parents
 * named in the lineage file. The other tests cover the screen's right edge, the note under a
 * session that stops short, the clock for keys without readings, and input that is refused. Where
 * a test records s.keys, that run has to come before history reads it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "drawing/draw_brood.hpp"
#include "support/fossil_record_reading.hpp"
#include "support/pictures.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

namespace fs = std::filesystem;
using testing::Picture;
using testing::ReadFile;
using testing::RunProgramIn;
using testing::ScratchFolder;

constexpr std::string_view kChoice = "Please enter the number of the biomorph you want";
using testing::GenesInSvg;
constexpr int kCellWidth = testing::kRecordCellWidth;
constexpr int kCellHeight = testing::kRecordCellHeight;
constexpr int kColumnPitch = testing::kRecordColumnPitch;
constexpr int kRowPitch = testing::kRecordRowPitch;
constexpr int kFirstCellX = testing::kRecordFirstCellX;
constexpr int kFirstCellY = testing::kRecordFirstCellY;

// Random genes, a view alone, a refused choice asked again, and four generations in all.
constexpr const char* kKeys = "N\nR\n\n\nY\n2\n1.5\n\nN\n3\nN\n99\n1\nN\n5\nN\n0\n";

// The brood screens of a traced run at each generation's first question for a parent.
std::vector<Picture> BroodsInTrace(const fs::path& trace) {
  // A picture is taken only where the question newly appears, which asking tells by remembering
  // the snapshot before. With the answers 99 and then 1 the question stays up across the refusal,
  // and that brood still counts once.
  std::vector<Picture> broods;
  bool asking = false;
  for (int snapshot = 1;; ++snapshot) {
    char name[16];
    std::snprintf(name, sizeof name, "%04d", snapshot);
    // Snapshots are numbered from 0001 without gaps, so the first missing text file marks the end
    // of the trace. This is the loop's only way out.
    if (!fs::exists(trace / (std::string(name) + ".txt"))) {
      return broods;
    }
    const std::string text = ReadFile(trace / (std::string(name) + ".txt"));
    const bool choice = text.find("\n" + std::string(kChoice)) != std::string::npos;
    if (choice && !asking) {
      broods.push_back(testing::ReadPbm(trace / (std::string(name) + ".pbm")));
    }
    asking = choice;
  }
}

// Whether the record's cell shows what the screen shows at the individual's grid place, leaving
// out the top `skip_rows` pixel rows of the screen.
::testing::AssertionResult CellMatches(const Picture& record, int generation, int individual,
                                       const Picture& screen, int skip_rows = 0) {
  // Row 0 is the starting biomorph.
  const int screen_x = (individual % kPlacesInARow) * kGridPitch + kFirstStemX - kGridPitch / 2;
  // The screen sets a brood out in a grid whose rows lie one cell height apart, while the record
  // puts the whole brood in one row. The division picks the grid row, the remainder above it the
  // column.
  const int screen_y = (individual / kPlacesInARow) * kCellHeight;
  const int record_x = kFirstCellX + individual * kColumnPitch;
  const int record_y = kFirstCellY + (generation + 1) * kRowPitch;
  // Only a cell that starts above skip_rows loses rows: with 8 skipped, the top grid row is
  // compared from y = 8, and the next one, a cell height lower, from y = 0.
  for (int y = std::max(0, skip_rows - screen_y); y < kCellHeight; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      if (record.Lit(record_x + x, record_y + y) != screen.Lit(screen_x + x, screen_y + y)) {
        return ::testing::AssertionFailure() << "generation " << generation + 1 << " individual "
                                             << individual + 1 << " at " << x << "," << y;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

bool Framed(const Picture& record, int generation, int individual) {
  // One pixel stands for the whole frame: two to the left of the cell's corner and two above it.
  // It lies outside the area CellMatches compares, so a frame does not disturb that comparison.
  return record.Lit(kFirstCellX + individual * kColumnPitch - 2,
                    kFirstCellY + (generation + 1) * kRowPitch - 2);
}

// Plays kKeys once and leaves s.keys, the trace and lineage.csv in folder_. The 0 at the end of
// the keys ends the session with exit code 0; if the run fails, the fatal assertion keeps the test
// body from running.
class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteFile(folder_ / "keys", kKeys);
    ASSERT_EQ(RunProgramIn(folder_,
                           "--headless --clock 08:15:00.00 --keys-file keys --record s.keys "
                           "--trace trace --lineage lineage.csv"),
              0);
  }

  ScratchFolder folder_;
};

TEST_F(HistoryTest, EveryCellIsTheBroodAsDrawnAndTheChosenParentIsFramed) {
  // The screen's own pixels, to compare with what the screen drew.
  ASSERT_EQ(RunProgramIn(folder_, "history s.keys --cells screen --display-pixels -o record.png"),
            0);
  ASSERT_EQ(RunProgramIn(folder_, "history s.keys --cells screen -o record.svg"), 0);
  const Picture record = testing::ReadPng(folder_ / "record.png");
  const std::vector<Picture> traced = BroodsInTrace(folder_ / "trace");
  auto genes = GenesInSvg(ReadFile(folder_ / "record.svg"));
  // The answers 3, 1 and 5 choose parents and 0 ends the run at the fourth brood, hence four
  // screens. The SVG has one row more, for the starting biomorph.
  ASSERT_EQ(traced.size(), 4u);
  ASSERT_EQ(genes.size(), 5u);
  // Dropping the starting biomorph's row lines genes up with traced, so that index 0 is generation
  // 1 in both.
  genes.erase(genes.begin());
  EXPECT_EQ(record.height, 5 * kRowPitch);

  const std::string lineage = ReadFile(folder_ / "lineage.csv");
  for (int generation = 0; generation < 4; ++generation) {
    std::string brood_genes;
    for (const std::string& individual : genes[generation]) {
      brood_genes += " --genes " + individual;
    }
    // A brood rendered from its genes has no question over it, so its cells can be compared whole,
    // top rows included.
    ASSERT_EQ(RunProgramIn(folder_, "render --brood" + brood_genes + " -o brood.pbm"), 0);
    const Picture rendered = testing::ReadPbm(folder_ / "brood.pbm");
    // The newline in the pattern ties the generation number to the first column. The last
    // generation has no row in the lineage, so its match stays empty and none of its cells may be
    // framed. The match refers into lineage, which has to outlive it.
    const std::smatch chosen = [&] {
      std::smatch match;
      std::regex_search(lineage, match,
                        std::regex("\n" + std::to_string(generation + 1) + ",(\\d+),"));
      return match;
    }();
    for (int individual = 0; individual < static_cast<int>(genes[generation].size());
         ++individual) {
      EXPECT_TRUE(CellMatches(record, generation, individual, rendered));
      // The question stands over the screen's top text row.
      EXPECT_TRUE(CellMatches(record, generation, individual, traced[generation], 8));
      const bool parent = !chosen.empty() && std::stoi(chosen[1]) == individual + 1;
      EXPECT_EQ(Framed(record, generation, individual), parent)
          << "generation " << generation + 1 << " individual " << individual + 1;
    }
  }
}

// A cell of the last grid column shows only what lay on the screen, which ends at x = 639.
TEST(HistorySvgTest, CellsEndWhereTheScreenEnds) {
  ScratchFolder folder;
  testing::WriteFile(folder / "keys", "Y\n16\n6\n8\n1\n2\n135\n90\n30\n\n\nN\n8\nN\n0\n");
  ASSERT_EQ(RunProgramIn(folder, "--headless --clock 10:00:00.00 --keys-file keys --record s.keys"),
            0);
  ASSERT_EQ(RunProgramIn(folder, "history s.keys --cells screen -o record.svg"), 0);
  const std::string svg = ReadFile(folder / "record.svg");
  const std::regex view_box(R"re(viewBox="(\d+) (\d+) (\d+) 100")re");
  int last_column = 0;
  for (auto match = std::sregex_iterator(svg.begin(), svg.end(), view_box);
       match != std::sregex_iterator(); ++match) {
    // The first group is the box's left edge and the third its width, so the sum is where the cell
    // stops on the screen.
    const int right = std::stoi((*match)[1]) + std::stoi((*match)[3]);
    EXPECT_LE(right, 640) << (*match)[0];
    last_column += right == 640 ? 1 : 0;
  }
  // A brood of 16 has two cells in the grid's last column, so each of the two broods adds two that
  // reach 640 exactly.
  EXPECT_EQ(last_column, 4);  // two broods of 16
}

// The text of the note under the last row, read back glyph by glyph.
std::string NoteUnder(const Picture& record, int rows) {
  // The note starts 4 pixels in and 4 below the last row, in glyphs 8 wide. The last argument is
  // how many whole glyphs fit in the width that remains.
  return testing::TextAt(record, 4, rows * kRowPitch + 4, (record.width - 4) / 8);
}

TEST(HistoryEndingTest, ASessionThatStopsShortSaysHowInThePicture) {
  struct Case {
    const char* keys;
    int rows;
    const char* note;
  };
  for (const Case& c : {
           Case{"N\nR\n\n\nN\n1\nN\n{Ctrl+Break}", 2, "Then the failure report: *Break*"},
           Case{"N\nR\n\n\nN\n1\nN\n", 2, "The record stops here"},
           // Typed genes whose first brood overflows: nothing was bred.
           Case{"Y\n17\n3\n11\n2\n200\nx\n200\n1\n45\n90\n20\n\n\n\n", 0,
                "Then the failure report: Overflow"},
       }) {
    ScratchFolder folder;
    testing::WriteFile(folder / "keys", c.keys);
    RunProgramIn(folder, "--headless --clock 10:00:00.00 --keys-file keys --record s.keys");
    ASSERT_EQ(RunProgramIn(folder, "history s.keys --display-pixels -o record.png"), 0) << c.keys;
    const Picture record = testing::ReadPng(folder / "record.png");
    // The starting biomorph's row comes first.
    const int rows = c.rows == 0 ? 0 : c.rows + 1;
    // The note adds a strip of 16 pixels. Two broods give 3 rows and the strip; with nothing bred,
    // the strip is the entire picture.
    EXPECT_EQ(record.height, rows * kRowPitch + 16) << c.keys;
    EXPECT_EQ(NoteUnder(record, rows), c.note);
  }
}

// Keys without clock readings draw the same picture every time only with a clock given, and then
// the one their record under that clock draws.
TEST(HistoryClockTest, KeysWithoutReadingsTakeTheClockGiven) {
  ScratchFolder folder;
  testing::WriteFile(folder / "plain.keys", "N\n\n\n\nN\n1\nN\n3\nN\n0\n");
  ASSERT_EQ(
      RunProgramIn(folder, "--headless --clock 11:22:33.44 --keys-file plain.keys --record s.keys"),
      0);
  ASSERT_EQ(RunProgramIn(folder, "history plain.keys --clock 11:22:33.44 -o plain.png"), 0);
  // s.keys carries its own readings, which start from 11:22:33.44. They must win over the clock
  // given here, or the two files would not be the same byte for byte.
  ASSERT_EQ(RunProgramIn(folder, "history s.keys --clock 01:00:00.00 -o recorded.png"), 0);
  EXPECT_EQ(ReadFile(folder / "plain.png"), ReadFile(folder / "recorded.png"));
}

TEST(HistoryErrorTest, InputThatCannotBeUsedIsOneLineAndNothingWritten) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  ScratchFolder folder;
  testing::WriteFile(folder / "notes.keys", "N\n");
  testing::WriteFile(folder / "bad.keys", "N\n{Nope}");
  testing::WriteFile(folder / "plain.keys", "N\n\n\n\nN\n1\nN\n0\n");
  // Some cases hold two faults and fix which one is reported: notes.keys has no generation, yet
  // with out.gif, with no output or with a folder that does not exist, the message is about the
  // output.
  for (const Case& c : {
           Case{"history missing.keys -o out.png", "cannot read keys file 'missing.keys'"},
           Case{"history notes.keys -o out.png", "'notes.keys' holds no generation of a session"},
           Case{"history bad.keys -o out.svg", "bad key script"},
           Case{"history notes.keys -o out.gif", "must end in .png or .svg"},
           Case{"history notes.keys", "no output"},
           Case{"history -o out.png", "no session"},
           Case{"history missing.keys notes.keys -o out.png",
                "cannot read keys file 'missing.keys'"},
           Case{"history notes.keys -o missing/out.png", "cannot write output file"},
           Case{"history plain.keys -o out.png",
                "'plain.keys' has no {Clock=...} readings for its random draws: give --clock"},
           Case{"history plain.keys --clock 25:00:00.00 -o out.png", "invalid clock '25:00:00.00'"},
       }) {
    EXPECT_EQ(RunProgramIn(folder, c.arguments), 2) << c.arguments;
    const std::string err = ReadFile(folder / "stderr");
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    // The first newline is also the last character, so the message is a single line.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_FALSE(fs::exists(folder / "out.png") || fs::exists(folder / "out.svg")) << c.arguments;
  }
}

}  // namespace
}  // namespace twig
