#include "app/run/album_picture.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/album.hpp"
#include "formats/gene_set_table.hpp"
#include "pictures/screen_painter.hpp"

namespace twig {

std::function<std::optional<Screen>()> AlbumPicture() {
  const std::filesystem::path album = AlbumPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  return [album]() -> std::optional<Screen> {
    try {
      const std::vector<GeneSet> latest = LatestAlbumEntries(album, GeneTable::kRows);
      if (latest.empty()) {
        return std::nullopt;
      }
      ScreenPainter painter(false);
      painter.PaintBrood(TableOf(latest), static_cast<int>(latest.size()));
      return painter.Caption("The album's latest " + std::to_string(latest.size()) +
                             ". Any key or click closes it.");
    } catch (const std::exception& error) {
      std::fprintf(stderr, "twiglings: %s\n", error.what());
      return std::nullopt;
    }
  };
}

}  // namespace twig
