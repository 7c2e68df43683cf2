/*
 * Adds kept entries to the end of an album file and reads the latest ones back. AppendToAlbum
 * makes the folder, then passes the text from AlbumEntryText to an AppendedFile, which holds the
 * descriptor for that one append. Its failures are thrown through CannotWrite with the system's
 * error number. LatestAlbumEntries reads with a stream of its own and leaves the parsing to
 * ParseGeneSets.
 */
#include "formats/album.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "formats/quoted_input.hpp"
#include "formats/usage_error.hpp"
#include "formats/whole_file.hpp"
#include "formats/write_error.hpp"

namespace twig {

namespace {

constexpr const char* kWhat = "album";
constexpr std::streamsize kMostAlbumBytes = 1 << 20;

// Whether a file of `length` bytes ends in the middle of a line.
bool EndsMidLine(int descriptor, off_t length) {
  // An empty file, or one whose last byte can't be read, counts as ending on a line break.
  char last = '\n';
  return length > 0 && ::pread(descriptor, &last, 1, length - 1) == 1 && last != '\n';
}

class AppendedFile {
 public:
  // Opened for reading too, because EndsMidLine reads the last byte; O_APPEND puts each write at
  // the file's end.
  explicit AppendedFile(const std::filesystem::path& path)
      : path_(path),
        descriptor_(::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0) {
      throw CannotWrite(kWhat, path_, errno);
    }
  }
  // A copy would close the same descriptor a second time.
  AppendedFile(const AppendedFile&) = delete;
  AppendedFile& operator=(const AppendedFile&) = delete;
  ~AppendedFile() { ::close(descriptor_); }

  // The piece goes in whole, or the file is cut back to what it held.
  void Append(const std::string& piece) {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
      throw CannotWrite(kWhat, path_, errno);
    }
    // Only a regular file has a length to cut back to, so a pipe or device is refused before
    // anything is written.
    if (!S_ISREG(status.st_mode)) {
      throw CannotWrite(kWhat, path_, EINVAL);
    }
    // The missing line break goes in with the piece, so cutting back to the old length removes
    // both.
    const std::string whole = EndsMidLine(descriptor_, status.st_size) ? "\n" + piece : piece;
    if (const int error = WriteAll(descriptor_, whole); error != 0) {
      // The write's error is already saved, so it is the one reported even if the cut fails too.
      [[maybe_unused]] const int cut = ::ftruncate(descriptor_, status.st_size);
      throw CannotWrite(kWhat, path_, error);
    }
  }

 private:
  std::filesystem::path path_;
  int descriptor_;
};

}  // namespace

std::string AlbumEntryText(const AlbumEntry& entry) {
  std::array<char, 32> date{};
  std::strftime(date.data(), date.size(), "%Y-%m-%d %H:%M:%S", &entry.kept);
  std::string text = "# kept " + std::string(date.data()) + ", session " +
                     (entry.session.empty() ? std::string("(none)") : QuotedPath(entry.session)) +
                     ", generation " + std::to_string(entry.generation) + "\n";
  for (std::size_t gene = 0; gene < entry.genes.size(); ++gene) {
    text += (gene == 0 ? "" : ",") + std::to_string(entry.genes[gene].Value());
  }
  return text + "\n";
}

std::filesystem::path AlbumPath(const char* xdg_data_home, const char* home) {
  std::filesystem::path data;
  // An empty value makes a path that is not absolute, so it falls through to home just as an unset
  // one does.
  if (xdg_data_home != nullptr && std::filesystem::path(xdg_data_home).is_absolute()) {
    data = xdg_data_home;
  } else if (home != nullptr && *home != '\0') {
    data = std::filesystem::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return data / "twiglings" / "album.genes";
}

void AppendToAlbum(const std::filesystem::path& album, const AlbumEntry& entry) {
  std::error_code error;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(album.parent_path(), error);
  if (error) {
    throw CannotWrite(kWhat, album, error.value());
  }
  AppendedFile(album).Append(AlbumEntryText(entry));
}

std::vector<GeneSet> LatestAlbumEntries(const std::filesystem::path& album, std::size_t most) {
  std::ifstream file(album, std::ios::binary);
  if (!file) {
    return {};
  }
  // The one byte beyond the limit tells an album of exactly 1 MiB, which is accepted, from a
  // longer one.
  std::string text(static_cast<std::size_t>(kMostAlbumBytes) + 1, '\0');
  file.read(text.data(), kMostAlbumBytes + 1);
  if (file.gcount() > kMostAlbumBytes) {
    throw UsageError("album " + QuotedPath(album) + " is larger than 1 MiB");
  }
  text.resize(static_cast<std::size_t>(file.gcount()));
  std::vector<GeneSet> sets = ParseGeneSets(text, "album " + QuotedPath(album));
  if (sets.size() > most) {
    // Appending puts the newest last, so the surplus goes from the front: of five sets with most =
    // 3, the first two are dropped.
    sets.erase(sets.begin(), sets.end() - static_cast<std::ptrdiff_t>(most));
  }
  return sets;
}

}  // namespace twig
