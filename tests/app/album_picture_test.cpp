#include "app/run/album_picture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "formats/album.hpp"
#include "formats/gene_set_table.hpp"
#include "pictures/screen_painter.hpp"
#include "session/starting_genes.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

// F7 shows the album's latest sixteen as the brood grid draws them, the caption on the top row,
// and a click on one types its genes into a new session, unless the dialogue would refuse them.
TEST(AlbumPictureTest, DrawsTheLatestSixteenAtTheGridsPlacesWithTheKeysThatStartEach) {
  const testing::ScratchFolder folder;
  ASSERT_EQ(::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1), 0);
  EXPECT_FALSE(AlbumPicture()());
  std::vector<GeneSet> kept;
  for (int stem = 1; stem <= 18; ++stem) {
    // The last has a brood size the dialogue refuses.
    kept.push_back({stem == 18 ? 17 : 6, 2, 8, 1, 2, 135, 90, Integer(stem), 0});
    AppendToAlbum(AlbumPath(folder.Path().c_str(), nullptr), {kept.back(), {}, "", stem});
  }
  const std::optional<AlbumView> view = AlbumPicture()();
  ::unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(view);
  ScreenPainter painter(false);
  painter.PaintBrood(TableOf({kept.begin() + 2, kept.end()}), 16);
  const Screen& expected = painter.Caption(
      "The album's latest 16. A click on one starts a new session; a key closes it.");
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      ASSERT_EQ(view->picture.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
    }
  }
  ASSERT_EQ(view->starts.size(), 16U);
  EXPECT_EQ(view->starts.front(), KeysOfStartingGenes(kept[2]));
  EXPECT_EQ(view->starts[14], KeysOfStartingGenes(kept[16]));
  EXPECT_TRUE(view->starts.back().empty());
}

}  // namespace
}  // namespace twig
