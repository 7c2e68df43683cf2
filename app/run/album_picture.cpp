#include "app/run/album_picture.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/render/input_genes.hpp"
#include "app/render/screen_painter.hpp"
#include "formats/album.hpp"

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
