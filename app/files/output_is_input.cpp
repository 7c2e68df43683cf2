/*
 * Stops a run whose output would land on one of its own inputs, on another of its outputs or on a
 * snapshot in the trace folder. Paths are turned into identities that compare equal when they
 * reach the same file, and a path without one is left out of the comparison. The two Refuse
 * functions build on that step: one compares outputs with what came before them, the other
 * compares files with the folder's snapshots. Neither keeps state between calls.
 */
#include "app/files/output_is_input.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formats/descriptor_name.hpp"
#include "formats/quoted_input.hpp"
#include "formats/trace_writer.hpp"
#include "formats/usage_error.hpp"
#include "formats/whole_file.hpp"
#include "formats/write_error.hpp"

namespace twig {

namespace {

// A file that exists is its device and inode; one that does not yet is the folder it would be
// created in and its name there, so that two spellings of one new file still meet.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  // Empty for a file or folder that exists and filled for a new file, so a new file never equals
  // the folder it would be created in.
  std::string name;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

std::optional<FileIdentity> IdentityOfDescriptor(int descriptor) {
  struct stat status {};
  // A descriptor open on a pipe or terminal has no identity, so sharing one is not refused.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return FileIdentity{status.st_dev, status.st_ino, {}};
}

std::optional<FileIdentity> IdentityOfNew(const std::filesystem::path& path) {
  std::filesystem::path target;
  try {
    target = FinalTarget(path, "file");
  } catch (const WriteError&) {
    return std::nullopt;  // opening it will say why
  }
  struct stat folder {};
  // A bare name such as "new.keys" has an empty parent, which stat would refuse, so the current
  // folder stands in for it.
  const std::filesystem::path parent = target.parent_path().empty() ? "." : target.parent_path();
  if (::stat(parent.c_str(), &folder) != 0 || target.filename().empty()) {
    return std::nullopt;
  }
  return FileIdentity{folder.st_dev, folder.st_ino, target.filename().string()};
}

// "-" is standard input to a reader and standard output to a writer.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path, bool output) {
  if (path == "-") {
    return IdentityOfDescriptor(output ? 1 : 0);
  }
  // Only an output is judged by the descriptor its path names; an input with the same path goes on
  // to stat.
  if (const std::optional<int> descriptor = OutputDescriptorNamed(path); output && descriptor) {
    return IdentityOfDescriptor(*descriptor);
  }
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    // Only a missing output can still be created. A missing input, or a path that fails for
    // another reason, gets no identity.
    return errno == ENOENT && output ? IdentityOfNew(path) : std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return FileIdentity{status.st_dev, status.st_ino, {}};
}

std::optional<FileIdentity> FolderIdentityOf(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat((path.empty() ? "." : path).c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    return std::nullopt;
  }
  return FileIdentity{status.st_dev, status.st_ino, {}};
}

std::vector<FileIdentity> SnapshotsIn(const std::filesystem::path& trace_dir) {
  std::vector<FileIdentity> snapshots;
  std::error_code unreadable;  // then the trace itself fails, and says why
  // When the folder cannot be opened the iterator starts at its end and the list stays empty.
  for (const auto& entry : std::filesystem::directory_iterator(trace_dir, unreadable)) {
    if (IsSnapshotName(entry.path().filename().string())) {
      // stat follows links, so a snapshot that is a link is known by the file it leads to.
      if (const std::optional<FileIdentity> identity = IdentityOf(entry.path(), false)) {
        snapshots.push_back(*identity);
      }
    }
  }
  return snapshots;
}

// Works by name and folder, so it also catches a snapshot name that no file has yet. An absent
// parent folder has no identity and matches nothing.
bool HasSnapshotName(const RoleOfFile& file, const FileIdentity& trace_folder) {
  return file.path != "-" && IsSnapshotName(file.path.filename().string()) &&
         FolderIdentityOf(file.path.parent_path()) == trace_folder;
}

std::string Named(const RoleOfFile& file, bool output) {
  if (file.path != "-") {
    return QuotedPath(file.path);
  }
  return output ? "standard output" : "standard input";
}

}  // namespace

void RefuseOutputThatIsInput(std::span<const RoleOfFile> inputs,
                             std::span<const RoleOfFile> outputs) {
  struct Seen {
    FileIdentity identity;
    // Points into the caller's spans, which outlive this list.
    const RoleOfFile* file;
    bool output;
  };
  std::vector<Seen> seen;
  // Inputs go first, so each output meets all inputs and the outputs before it. With inputs a and
  // b and outputs c and d, d is compared with a, b and c.
  for (const auto* files : {&inputs, &outputs}) {
    const bool output = files == &outputs;
    for (const RoleOfFile& file : *files) {
      const std::optional<FileIdentity> identity = IdentityOf(file.path, output);
      if (!identity) {
        continue;
      }
      for (const Seen& earlier : seen) {
        // Two inputs may be the same file, since reading it twice harms nothing.
        if (earlier.identity == *identity && output) {
          throw UsageError(Named(*earlier.file, earlier.output) + " is both the " +
                           std::string(earlier.file->role) + " and the " + std::string(file.role));
        }
      }
      seen.push_back({*identity, &file, output});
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
    // Looked up as an input even when the run writes it: a file that does not exist yet gets no
    // identity, and its name alone decides.
    const std::optional<FileIdentity> identity = IdentityOf(file.path, false);
    if (HasSnapshotName(file, *trace_folder) ||
        (identity && std::ranges::find(snapshots, *identity) != snapshots.end())) {
      throw UsageError(Named(file, false) + " is both the " + std::string(file.role) +
                       " and a snapshot of the trace folder");
    }
  }
}

}  // namespace twig
