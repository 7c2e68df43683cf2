#include "app/files/output_is_input.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formats/quoted_input.hpp"
#include "formats/trace_writer.hpp"
#include "formats/usage_error.hpp"

namespace twig {

namespace {

using FileIdentity = std::pair<dev_t, ino_t>;

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
  struct stat status {};
  const int result = path == "-" ? ::fstat(0, &status) : ::stat(path.c_str(), &status);
  if (result != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return FileIdentity{status.st_dev, status.st_ino};
}

std::optional<FileIdentity> FolderIdentityOf(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat((path.empty() ? "." : path).c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    return std::nullopt;
  }
  return FileIdentity{status.st_dev, status.st_ino};
}

std::vector<FileIdentity> SnapshotsIn(const std::filesystem::path& trace_dir) {
  std::vector<FileIdentity> snapshots;
  std::error_code unreadable;  // then the trace itself fails, and says why
  for (const auto& entry : std::filesystem::directory_iterator(trace_dir, unreadable)) {
    if (IsSnapshotName(entry.path().filename().string())) {
      if (const std::optional<FileIdentity> identity = IdentityOf(entry.path())) {
        snapshots.push_back(*identity);
      }
    }
  }
  return snapshots;
}

bool HasSnapshotName(const RoleOfFile& file, const FileIdentity& trace_folder) {
  return file.path != "-" && IsSnapshotName(file.path.filename().string()) &&
         FolderIdentityOf(file.path.parent_path()) == trace_folder;
}

std::string Named(const RoleOfFile& file) {
  return file.path == "-" ? "standard input" : QuotedPath(file.path);
}

}  // namespace

void RefuseOutputThatIsInput(std::span<const RoleOfFile> inputs,
                             std::span<const RoleOfFile> outputs) {
  std::vector<std::pair<FileIdentity, const RoleOfFile*>> seen;
  for (const auto* files : {&inputs, &outputs}) {
    for (const RoleOfFile& file : *files) {
      const std::optional<FileIdentity> identity = IdentityOf(file.path);
      if (!identity) {
        continue;
      }
      for (const auto& [earlier_identity, earlier] : seen) {
        if (earlier_identity == *identity && files == &outputs) {
          throw UsageError(Named(*earlier) + " is both the " + std::string(earlier->role) +
                           " and the " + std::string(file.role));
        }
      }
      seen.emplace_back(*identity, &file);
    }
  }
}

void RefuseFileInTraceFolder(std::span<const RoleOfFile> files,
                             const std::filesystem::path& trace_dir) {
  const std::optional<FileIdentity> trace_folder = FolderIdentityOf(trace_dir);
  if (!trace_folder) {
    return;  // the run creates it: nothing of the run's is in it yet
  }
  const std::vector<FileIdentity> snapshots = SnapshotsIn(trace_dir);
  for (const RoleOfFile& file : files) {
    const std::optional<FileIdentity> identity = IdentityOf(file.path);
    if (HasSnapshotName(file, *trace_folder) ||
        (identity && std::ranges::find(snapshots, *identity) != snapshots.end())) {
      throw UsageError(Named(file) + " is both the " + std::string(file.role) +
                       " and a snapshot of the trace folder");
    }
  }
}

}  // namespace twig
