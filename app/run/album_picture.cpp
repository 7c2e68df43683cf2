/*
 * Turns the album's latest entries into a captioned brood picture, and pairs each entry with the
 * keys that would start a session from it. The album's path is worked out once, from the
 * environment, when the function object is made. The entries are read afresh at each call of that
 * object, so ones added in between show up.
 */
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
#include "session/starting_genes.hpp"

namespace twig {

std::function<std::optional<AlbumView>()> AlbumPicture() {
  const std::filesystem::path album = AlbumPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  return [album]() -> std::optional<AlbumView> {
    try {
      const std::vector<GeneSet> latest = LatestAlbumEntries(album, GeneTable::kRows);
      if (latest.empty()) {
        return std::nullopt;
      }
      ScreenPainter painter(false);
      painter.PaintBrood(TableOf(latest), static_cast<int>(latest.size()));
      AlbumView view{painter.Caption("The album's latest " + std::to_string(latest.size()) +
                                     ". A click on one starts a new session; a key closes it."),
                     {}};
      for (const GeneSet& genes : latest) {
        // Genes that cannot start a session get an empty key list, not a gap, so that starts keeps
        // the order and length of latest.
        view.starts.push_back(StartingGenesRefusal(genes) ? std::vector<Key>{}
                                                          : KeysOfStartingGenes(genes));
      }
      return view;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "twiglings: %s\n", error.what());
      return std::nullopt;
    }
  };
}

}  // namespace twig
