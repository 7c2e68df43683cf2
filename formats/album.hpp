#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/gene_set_file.hpp"

namespace twig {

// One kept biomorph: its genes, with where it came from.
struct AlbumEntry {
  GeneSet genes{};
  std::tm kept{};       // local time
  std::string session;  // the session file it was bred in, or empty when there is none
  int generation = 0;   // from 1; 0 before the first brood
};

// The album is a genes file: each entry a "#" line saying when and where it was kept, then its
// genes line, so that anything that reads genes files (render --genes-file) reads the album.
std::string AlbumEntryText(const AlbumEntry& entry);

// $XDG_DATA_HOME/twiglings/album.genes, or ~/.local/share/twiglings/album.genes when that is not
// set (or not an absolute path, which the folder's rule ignores). Empty when neither gives a
// folder.
std::filesystem::path AlbumPath(const char* xdg_data_home, const char* home);

// Appends the entry whole, its folder made first: a failed write is cut back to where it began,
// and an album whose last line lacks its line break gets one first. Nothing that is there is
// ever changed. Throws WriteError naming the album and the system's reason.
void AppendToAlbum(const std::filesystem::path& album, const AlbumEntry& entry);

// The latest `most` gene sets of the album, oldest first; none when it does not exist yet.
// Throws UsageError for an album that cannot be read as a genes file.
std::vector<GeneSet> LatestAlbumEntries(const std::filesystem::path& album, std::size_t most);

}  // namespace twig
