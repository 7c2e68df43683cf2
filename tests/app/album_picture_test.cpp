#include "app/run/album_picture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "formats/album.hpp"
#include "formats/gene_set_table.hpp"
#include "pictures/screen_painter.hpp"
#include "support/scratch_folder.hpp"

namespace twig {
namespace {

// F7 shows the album's latest sixteen as the brood grid draws them, the caption on the top row.
TEST(AlbumPictureTest, DrawsTheLatestSixteenAtTheGridsPlaces) {
  const testing::ScratchFolder folder;
  ASSERT_EQ(::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1), 0);
  EXPECT_FALSE(AlbumPicture()());
  std::vector<GeneSet> kept;
  for (int stem = 1; stem <= 18; ++stem) {
    kept.push_back({6, 2, 8, 1, 2, 135, 90, Integer(stem), 0});
    AppendToAlbum(AlbumPath(folder.Path().c_str(), nullptr), {kept.back(), {}, "", stem});
  }
  const std::optional<Screen> picture = AlbumPicture()();
  ::unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(picture);
  ScreenPainter painter(false);
  painter.PaintBrood(TableOf({kept.begin() + 2, kept.end()}), 16);
  const Screen& expected = painter.Caption("The album's latest 16. Any key or click closes it.");
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      ASSERT_EQ(picture->Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace twig
