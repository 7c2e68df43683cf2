#pragma once

#include <filesystem>
#include <string_view>

namespace twig {

// Writes the whole file at once, so that a failure (disk full, file-size limit, signal) leaves
// either the old file or the whole new one. The contents go to a fresh file in the destination's
// folder that is renamed into place; a path that is a symbolic link is written through to its
// target and stays a link; a path that is a device or a pipe is written directly, and one that
// names an open descriptor ("-", /dev/stdout, /dev/fd/N) is written into it where it stands. An
// existing file in a folder that takes no new file is rewritten in place, as cp does. Throws
// WriteError naming the file (and what it is, e.g. "PBM file") and the system's reason.
void WriteWholeFile(const std::filesystem::path& path, std::string_view contents,
                    std::string_view what);

// Where a path leads once its symbolic links are followed, a link to a file not there yet
// included. Throws WriteError for a loop or a link that cannot be read.
std::filesystem::path FinalTarget(const std::filesystem::path& path, std::string_view what);

// A file created exclusively under a fresh name in `folder`, removed again unless kept: proof
// that the folder takes new files, and the first step of a whole-file write.
class FreshFile {
 public:
  // Throws WriteError naming `shown` when the folder does not take a new file.
  FreshFile(const std::filesystem::path& folder, std::string_view what,
            const std::filesystem::path& shown);
  FreshFile(const FreshFile&) = delete;
  FreshFile& operator=(const FreshFile&) = delete;
  ~FreshFile();

  int Descriptor() const { return descriptor_; }
  const std::filesystem::path& Path() const { return path_; }
  // Closes the file, reporting what the close reports (a write that only fails now).
  void Close(std::string_view what, const std::filesystem::path& shown);
  // Renames it to `target`; from then on it is no longer removed.
  void RenameTo(const std::filesystem::path& target, std::string_view what);

 private:
  std::filesystem::path path_;
  int descriptor_ = -1;
  int slot_ = -1;  // among the temporaries in flight
  bool kept_ = false;
};

// Writes all of `contents` to the descriptor, retrying short writes. Returns 0 or the errno; EINTR
// when a stop signal came while the write was held up (a full pipe, a FIFO nobody reads).
int WriteAll(int descriptor, std::string_view contents);

}  // namespace twig
