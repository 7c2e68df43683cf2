/*
 * Checks the pictures that history draws from a recorded session by running the program in a
 * scratch folder and reading its output back. The fixture records one session as s.keys with its
 * lineage.csv, and its tests compare the drawn record with render's pictures, the lineage's
 * numbers and the record's own other forms. The two tests outside the fixture record their own
 * sessions: a long one, whose pages are held against a drawing made in this process, and one with
 * two branches, whose joint tree is held against each branch drawn alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/history/fossil_record_pages.hpp"
#include "app/run/load_script.hpp"
#include "pictures/fossil_record_bitmap.hpp"
#include "pictures/fossil_record_layout.hpp"
#include "session/session_history.hpp"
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

using testing::GenesInSvg;
using testing::TextAt;
constexpr int kCellWidth = testing::kRecordCellWidth;
constexpr int kCellHeight = testing::kRecordCellHeight;
constexpr int kRowPitch = testing::kRecordRowPitch;

// Random genes, a view alone, a refused choice, and five generations, four with a parent chosen.
constexpr const char* kKeys = "N\nR\n\n\nY\n2\n1.5\n\nN\n3\nN\n99\n1\nN\n5\nN\n4\nN\n0\n";

// The top left pixel of a cell in a record written with --display-pixels; positions in the default
// PNG are twice as far across and five times as far down.
struct CellPlace {
  int x;
  int y;
};

// Both arguments count from 0. Row 0 is the start, so row g is generation g, while individual 0 is
// the one captioned 1.
CellPlace CellOf(int row, int individual) {
  return {testing::kRecordFirstCellX + individual * testing::kRecordColumnPitch,
          testing::kRecordFirstCellY + row * kRowPitch};
}

// Starts inside out, so the first point replaces all four edges; without any line it stays that
// way. The edges are inclusive pixel positions.
struct Extent {
  int left = 1 << 20;
  int right = -(1 << 20);
  int top = 1 << 20;
  int bottom = -(1 << 20);
};

// The extent of the lines of a picture that render wrote as SVG.
Extent LinesExtent(const std::string& svg) {
  // The pattern itself contains a parenthesis followed by a quote, which would end a plain raw
  // string, hence the re delimiter. It takes whole-number coordinates in this attribute order and
  // passes over anything else.
  const std::regex element(R"re(<line x1="(-?\d+)" y1="(-?\d+)" x2="(-?\d+)" y2="(-?\d+)"/>)re");
  Extent extent;
  for (auto match = std::sregex_iterator(svg.begin(), svg.end(), element);
       match != std::sregex_iterator(); ++match) {
    // Groups 1 and 2 are the line's first end and groups 3 and 4 its second, so end takes the
    // values 1 and 3.
    for (int end = 1; end <= 3; end += 2) {
      const int x = std::stoi((*match)[end]);
      const int y = std::stoi((*match)[end + 1]);
      extent = {std::min(extent.left, x), std::max(extent.right, x), std::min(extent.top, y),
                std::max(extent.bottom, y)};
    }
  }
  return extent;
}

// Across, the window is fixed at columns 280 to 359; down, it may lie anywhere on the 200 rows.
// Because both edges are inclusive, a drawing from row 20 to row 119 is 100 rows tall and still
// fits a cell of 100, while one reaching row 120 does not.
bool FitsACell(const Extent& extent) {
  return extent.left >= 280 && extent.right < 360 && extent.bottom - extent.top < kCellHeight &&
         extent.top >= 0 && extent.bottom < 200;
}

// The next magnification of three significant digits.
std::string NextUp(const std::string& magnification) {
  const double value = std::stod(magnification);
  // One unit of the third significant digit: 0.01 for 1.5, which gives 1.51, and 0.1 for 12.3,
  // which gives 12.4. The value must be above zero for the logarithm, and rounding the quotient
  // removes the floating-point error before the 1 is added.
  const double step = std::pow(10.0, std::floor(std::log10(value)) - 2);
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", (std::round(value / step) + 1) * step);
  return text;
}

class FossilRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteFile(folder_ / "keys", kKeys);
    // A fatal failure here makes GoogleTest skip the test's body, so no test goes on without its
    // recording.
    ASSERT_EQ(RunProgramIn(folder_,
                           "--headless --clock 08:15:00.00 --keys-file keys --record s.keys "
                           "--lineage lineage.csv"),
              0);
  }

  ScratchFolder folder_;
};

// Each cell of the default record is `render --magnification` of its individual, the magnification
// written under it, cut to the 80 × 100 part of the screen around the drawing; the whole drawing
// lies in that part, and the next larger magnification would not fit one.
TEST_F(FossilRecordTest, FittedCellsAreTheMagnifiedViewInTheirCells) {
  ASSERT_EQ(RunProgramIn(folder_, "history s.keys --display-pixels -o record.png"), 0);
  ASSERT_EQ(RunProgramIn(folder_, "history s.keys -o record.svg"), 0);
  const Picture record = testing::ReadPng(folder_ / "record.png");
  const auto genes = GenesInSvg(ReadFile(folder_ / "record.svg"));
  // The start and the five generations. The loops below index genes by row and rely on this count.
  ASSERT_EQ(genes.size(), 6u);
  for (int row = 0; row < 6; ++row) {
    for (int individual = 0; individual < static_cast<int>(genes[row].size()); ++individual) {
      SCOPED_TRACE("row " + std::to_string(row) + " individual " + std::to_string(individual + 1));
      const CellPlace cell = CellOf(row, individual);
      const std::string caption = TextAt(record, cell.x, cell.y + kCellHeight + 1, 10);
      // The match holds iterators into caption, not copies, so caption is a named string that
      // outlives it. Group 1 is the individual's number, empty in the start row, and group 2 the
      // magnification: "2 x1.5" gives "2" and "1.5". Any other caption leaves the match empty.
      const std::smatch parts = [&caption] {
        std::smatch match;
        std::regex_match(caption, match, std::regex(R"((\d*) *x([0-9.]+))"));
        return match;
      }();
      ASSERT_FALSE(parts.empty()) << "'" << caption << "'";
      EXPECT_EQ(parts[1].str(), row == 0 ? "" : std::to_string(individual + 1));
      const std::string magnification = parts[2];
      const std::string render =
          "render --magnification " + magnification + " --genes " + genes[row][individual];
      ASSERT_EQ(RunProgramIn(folder_, render + " -o one.pbm"), 0);
      ASSERT_EQ(RunProgramIn(folder_, render + " -o one.svg"), 0);
      const Extent extent = LinesExtent(ReadFile(folder_ / "one.svg"));
      ASSERT_TRUE(FitsACell(extent));
      const Picture alone = testing::ReadPbm(folder_ / "one.pbm");
      // The record does not say at which screen row a cell was cut, so every top that keeps the
      // whole drawing inside is tried. With a cell height of 100 and a drawing from row 30 to row
      // 110, those are the tops 11 to 30; one exact match is enough.
      bool found = false;
      for (int top = std::max(0, extent.bottom - kCellHeight + 1); top <= extent.top && !found;
           ++top) {
        found = true;
        for (int y = 0; y < kCellHeight && found; ++y) {
          for (int x = 0; x < kCellWidth && found; ++x) {
            found = record.Lit(cell.x + x, cell.y + y) == alone.Lit(280 + x, top + y);
          }
        }
      }
      EXPECT_TRUE(found) << magnification;
      // A refusal of the larger magnification counts as not fitting. The run has to be tested
      // first, since after a refusal larger.svg could still be the one from an earlier cell.
      const std::string larger = "render --magnification " + NextUp(magnification) + " --genes " +
                                 genes[row][individual] + " -o larger.svg";
      EXPECT_TRUE(RunProgramIn(folder_, larger) != 0 ||
                  !FitsACell(LinesExtent(ReadFile(folder_ / "larger.svg"))))
          << NextUp(magnification);
    }
  }
}

// Takes the signed whole numbers in order, whatever separates them, so it reads both the spaced
// genes of the SVG and the comma-separated ones of the lineage.
std::vector<int> GenesOf(const std::string& text) {
  std::vector<int> genes;
  const std::regex number(R"(-?\d+)");
  for (auto match = std::sregex_iterator(text.begin(), text.end(), number);
       match != std::sregex_iterator(); ++match) {
    genes.push_back(std::stoi(match->str()));
  }
  return genes;
}

// Each row carries its chosen parent's genes with every change from the parent before marked by
// its step: the marks are the differences between consecutive lineage rows (row 0 the start).
TEST_F(FossilRecordTest, MarkedGenesAreTheLineagesDifferences) {
  ASSERT_EQ(RunProgramIn(folder_, "history s.keys -o record.svg"), 0);
  const std::string svg = ReadFile(folder_ / "record.svg");
  std::vector<std::vector<int>> parents;
  std::smatch start;
  ASSERT_TRUE(std::regex_search(svg, start, std::regex(R"re(data-title="Start:([-0-9 ]+)")re")));
  parents.push_back(GenesOf(start[1]));
  const std::string lineage = ReadFile(folder_ / "lineage.csv");
  // The leading line break keeps the header out. The greedy group gives back just the last column,
  // so "1,2,4,-3,0,5,1,1,2,6,7" yields the eight genes from 4 to 6 and leaves out the ninth, 7.
  const std::regex row(R"(\n\d+,\d+,([-0-9,]+),-?\d+)");
  for (auto match = std::sregex_iterator(lineage.begin(), lineage.end(), row);
       match != std::sregex_iterator(); ++match) {
    parents.push_back(GenesOf((*match)[1]));
  }
  // The start and the four chosen parents; the fifth generation ended without a choice. Generation
  // g is compared with entry g - 1 below, which is why the start comes first.
  ASSERT_EQ(parents.size(), 5u);

  const std::regex line(R"re(data-title="Parent (\d+):([^"]*)")re");
  int generation = 0;
  for (auto match = std::sregex_iterator(svg.begin(), svg.end(), line);
       match != std::sregex_iterator(); ++match) {
    ++generation;
    SCOPED_TRACE("generation " + std::to_string(generation));
    const std::string text = (*match)[2];
    std::string expected;
    bool visible = false;
    for (std::size_t gene = 0; gene < 8; ++gene) {
      const int now = parents[generation][gene];
      const int step = now - parents[generation - 1][gene];
      expected += " " + std::to_string(now);
      if (step != 0) {
        // A negative step brings its own minus sign: from 3 to 5 is written " 5(+2)", from 3 to 2
        // " 2(-1)", and an unchanged 3 just " 3".
        expected += (step > 0 ? "(+" : "(") + std::to_string(step) + ")";
        visible = true;
      }
    }
    // Only the beginning is compared, because a note about the hidden gene may follow the numbers.
    EXPECT_TRUE(text.starts_with(expected)) << text << " / " << expected;
    // A child that differs only in the hidden gene looks just like its parent, and says so.
    EXPECT_EQ(text.find("only the hidden gene 9 changed") != std::string::npos, !visible) << text;
  }
  EXPECT_EQ(generation, 4);
}

// Copies whole rows from the left edge, row by row. The range test passes both pictures through
// it, so their pixels are compared in the same order.
Picture Crop(const Picture& picture, int top, int height, int width) {
  Picture part{width, height, {}};
  for (int y = top; y < top + height; ++y) {
    for (int x = 0; x < width; ++x) {
      part.lit.push_back(picture.Lit(x, y));
    }
  }
  return part;
}

TEST_F(FossilRecordTest, ARangeIsThoseRowsOfTheWholeRecord) {
  ASSERT_EQ(RunProgramIn(folder_, "history s.keys --display-pixels -o whole.png"), 0);
  ASSERT_EQ(RunProgramIn(folder_, "history s.keys --display-pixels --from 2 --to 3 -o part.png"),
            0);
  const Picture whole = testing::ReadPng(folder_ / "whole.png");
  const Picture part = testing::ReadPng(folder_ / "part.png");
  // Both ends of the range are included, so 2 to 3 is two rows, and they start two pitches down
  // the whole record because row 0 is the start.
  ASSERT_EQ(part.height, 2 * kRowPitch);
  EXPECT_EQ(Crop(part, 0, part.height, part.width).lit,
            Crop(whole, 2 * kRowPitch, part.height, part.width).lit);

  // Square pixels by default, as most viewers ignore a recorded pixel shape; --aspect-corrected
  // is still taken, and --display-pixels is for PNG only.
  ASSERT_EQ(RunProgramIn(folder_, "history s.keys -o square.png"), 0);
  ASSERT_EQ(RunProgramIn(folder_, "history s.keys --aspect-corrected -o asked.png"), 0);
  EXPECT_EQ(ReadFile(folder_ / "asked.png"), ReadFile(folder_ / "square.png"));
  EXPECT_EQ(RunProgramIn(folder_, "history s.keys --display-pixels -o record.svg"), 2);
  const Picture square = testing::ReadPng(folder_ / "square.png");
  ASSERT_EQ(square.width, 2 * whole.width);
  ASSERT_EQ(square.height, 5 * whole.height);
  bool same = true;
  for (int y = 0; y < square.height && same; ++y) {
    for (int x = 0; x < square.width && same; ++x) {
      // Each display pixel becomes a block 2 wide and 5 high: square pixel (7, 13) comes from
      // display pixel (3, 2).
      same = square.Lit(x, y) == whole.Lit(x / 2, y / 5);
    }
  }
  EXPECT_TRUE(same);

  for (const char* wrong : {"--from 6", "--to 6", "--from 3 --to 2", "--from -1"}) {
    EXPECT_EQ(RunProgramIn(folder_, std::string("history s.keys ") + wrong + " -o out.png"), 2)
        << wrong;
    EXPECT_FALSE(fs::exists(folder_ / "out.png"));
  }
  // This reads the message of the loop's last run, so "--from -1" has to stay at the end of the
  // list.
  EXPECT_NE(ReadFile(folder_ / "stderr").find("invalid generation '-1'"), std::string::npos);
  EXPECT_EQ(RunProgramIn(folder_, "history s.keys --to 6 -o out.png"), 2);
  EXPECT_NE(ReadFile(folder_ / "stderr")
                .find("'s.keys' holds 5 generations: --from and --to must be from 0 to 5"),
            std::string::npos);
}

// A record taller than common viewers take is written as numbered pages of whole rows, which
// joined are the picture.
TEST(FossilRecordPagesTest, PagesJoinToTheSinglePicture) {
  ScratchFolder folder;
  std::string keys = "N\n\n\n\n";
  // Enough generations to overflow one page but not two: the test expects record-1.png and
  // record-2.png, no third page and no unnumbered file.
  for (int generation = 0; generation < 140; ++generation) {
    keys += "N\n1\n";
  }
  testing::WriteFile(folder / "keys", keys + "N\n0\n");
  ASSERT_EQ(RunProgramIn(folder, "--headless --clock 10:00:00.00 --keys-file keys --record s.keys"),
            0);
  ASSERT_EQ(RunProgramIn(folder, "history s.keys --display-pixels -o record.png"), 0);
  EXPECT_FALSE(fs::exists(folder / "record.png"));
  EXPECT_FALSE(fs::exists(folder / "record-3.png"));
  // The same recording is replayed and drawn in this process as one undivided bitmap, from the
  // start row to the last generation, to serve as the reference.
  const SessionHistory history = ReplayHistory(LoadRecording(folder / "s.keys"), {});
  const Bitmap whole = DrawFossilRecord(
      RecordOf({{&history, ""}}, 0, static_cast<int>(history.generations.size())), Cells::Alone);
  int top = 0;
  for (const char* page : {"record-1.png", "record-2.png"}) {
    const Picture picture = testing::ReadPng(folder / page);
    EXPECT_LE(picture.height, kTallestPage);
    // A page break never cuts through a row of the record.
    EXPECT_EQ(picture.height % kRowPitch, 0);
    ASSERT_EQ(picture.width, whole.Width());
    bool same = true;
    for (int y = 0; y < picture.height && same; ++y) {
      for (int x = 0; x < picture.width && same; ++x) {
        same = picture.Lit(x, y) == whole.Pixel(x, top + y);
      }
    }
    EXPECT_TRUE(same) << page;
    top += picture.height;
  }
  // The pages were compared one below the other, so reaching the full height shows that no row is
  // missing at the end.
  EXPECT_EQ(top, whole.Height());
}

// Branches that share a past are one tree: the rows they share drawn once, then a column per
// branch from the row where they part, each row as that branch's own record draws it.
TEST(FossilRecordTreeTest, BranchesThatShareAPastAreOneTree) {
  ScratchFolder folder;
  testing::WriteFile(folder / "keys", "N\n\n\n\nN\n1\nN\n2\nN\n3\nN\n0\n");
  ASSERT_EQ(RunProgramIn(folder, "--headless --clock 10:00:00.00 --keys-file keys --record s.keys"),
            0);
  // One branch chooses otherwise in generation 2, another in generation 3.
  testing::WriteFile(folder / "four", "4\nN\n0\n");
  testing::WriteFile(folder / "five", "5\nN\n0\n");
  // The recording still answers for generation 1, then the file four chooses 4 in generation 2 and
  // ends at generation 3. That gives b1 the rows 0 to 3, its own from row 2 on.
  ASSERT_EQ(RunProgramIn(folder,
                         "--headless --clock 11:00:00.00 --resume s.keys --at-generation 2 "
                         "--keys-file four --record b1.keys"),
            0);
  ASSERT_EQ(RunProgramIn(folder,
                         "--headless --clock 12:00:00.00 --resume s.keys --at-generation 3 "
                         "--keys-file five --record b2.keys"),
            0);
  ASSERT_EQ(RunProgramIn(folder, "history s.keys b1.keys b2.keys --display-pixels -o tree.png"), 0)
      << ReadFile(folder / "stderr");
  const Picture tree = testing::ReadPng(folder / "tree.png");
  ASSERT_EQ(tree.width % 3, 0);
  const int column = tree.width / 3;
  // Where a record stands in the tree: its column, the first row drawn there, and the last row it
  // has. The later branch, b2, stands next to s although it is named last on the command line.
  struct Placed {
    const char* record;
    int column;
    int first_row;
    int last_row;
  };
  // s and b2 share rows 0 to 2, all three rows 0 and 1.
  for (const Placed& placed :
       {Placed{"s.keys", 0, 0, 4}, Placed{"b2.keys", 1, 3, 4}, Placed{"b1.keys", 2, 2, 3}}) {
    SCOPED_TRACE(placed.record);
    ASSERT_EQ(RunProgramIn(folder, std::string("history ") + placed.record +
                                       " --display-pixels -o alone.png"),
              0);
    const Picture alone = testing::ReadPng(folder / "alone.png");
    // A record drawn alone may be narrower than its column, so the comparison below covers the
    // width of the lone picture.
    ASSERT_LE(alone.width, column);
    EXPECT_EQ(alone.height, (placed.last_row + 1) * kRowPitch);
    for (int row = 0; row <= placed.last_row; ++row) {
      bool same = true;
      bool empty = true;
      for (int y = row * kRowPitch; y < (row + 1) * kRowPitch; ++y) {
        for (int x = 0; x < alone.width; ++x) {
          same = same && tree.Lit(placed.column * column + x, y) == alone.Lit(x, y);
          empty = empty && !tree.Lit(placed.column * column + x, y);
        }
      }
      // Above the row where a branch parts, its column must be blank, as the shared rows stand in
      // another column. From that row on it must equal the branch's own record, at the same
      // height.
      EXPECT_TRUE(row < placed.first_row ? empty : same) << "row " << row;
    }
  }
}

}  // namespace
}  // namespace twig
