#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "drawing/draw_brood.hpp"
#include "support/console_harness.hpp"
#include "support/line_picture.hpp"

// The golden sessions are recorded from the program itself; these checks hold two of the recorded
// pictures to what is known without the program (the default biomorph's fifteen lines, the brood
// that the reseed at noon gives), so a session recorded anew from a wrong program fails here.

namespace twig {
namespace {

using testing::ConsoleHarness;
using testing::ExpectSamePixels;
using testing::kDefaultBiomorphLines;
using testing::LinePicture;

// The graphics screen of a golden snapshot below text row 1, where the prompts stand.
Screen GoldenPictureBelowTheFirstRow(const char* session, int snapshot) {
  char name[16];
  std::snprintf(name, sizeof name, "%04d.pbm", snapshot);
  std::ifstream file(std::filesystem::path(TWIGLINGS_GOLDEN_SESSIONS) / session / name,
                     std::ios::binary);
  const std::string pbm{std::istreambuf_iterator<char>(file), {}};
  const std::string header = "P4\n640 200\n";
  EXPECT_EQ(pbm.size(), header.size() + Screen::kBytesPerRow * Screen::kHeight) << name;
  EXPECT_EQ(pbm.substr(0, header.size()), header) << name;

  Screen screen;
  screen.SetMode(ScreenMode::Graphics);
  for (int y = 8; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      const std::size_t byte = header.size() + y * Screen::kBytesPerRow + x / 8;
      const auto bits = static_cast<unsigned char>(byte < pbm.size() ? pbm[byte] : 0);
      screen.SetPixel(x, y, (bits & (0x80U >> (x % 8))) != 0);
    }
  }
  return screen;
}

TEST(GoldenSessionTest, FirstDisplayIsTheFifteenLinesOfTheDefaultBiomorph) {
  // The snapshot at "Press RETURN to start".
  ExpectSamePixels(GoldenPictureBelowTheFirstRow("defaults", 4),
                   LinePicture(kDefaultBiomorphLines));
}

TEST(GoldenSessionTest, FirstBroodIsTheMutationOfTheDefaultsReseededAtNoon) {
  // The default genes with one gene of each row stepped: row 1 gene 5 up, rows 2 and 3 gene 1
  // down, row 4 gene 3 down, row 5 gene 4 up, row 6 gene 2 down.
  const int brood[6][8] = {{6, 2, 8, 1, 3, 135, 90, 10}, {5, 2, 8, 1, 2, 135, 90, 10},
                           {5, 2, 8, 1, 2, 135, 90, 10}, {6, 2, 7, 1, 2, 135, 90, 10},
                           {6, 2, 8, 2, 2, 135, 90, 10}, {6, 1, 8, 1, 2, 135, 90, 10}};
  GeneTable genes;
  for (int row = 1; row <= 6; ++row) {
    for (int gene = 1; gene <= 8; ++gene) {
      genes.Set(row, gene, brood[row - 1][gene - 1]);
    }
  }
  ConsoleHarness harness;
  harness.console.EnterGraphicsMode();
  BranchTable table;
  DrawBrood(harness.console, table, genes, 6);
  // The snapshot at "Do you want to see any of these alone" of the first generation.
  ExpectSamePixels(GoldenPictureBelowTheFirstRow("defaults", 5), harness.GetScreen());
}

}  // namespace
}  // namespace twig
