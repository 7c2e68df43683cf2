#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace twig {

// A file the run reads or writes, with what it is to the run ("keys file"). The path "-" stands
// for standard input.
struct RoleOfFile {
  std::filesystem::path path;
  std::string_view role;
};

// Refuses, before anything is opened for writing, an output that is the same file as an input or
// as another output, judged by device and inode so that links and other spellings count: "'s.keys'
// is both the keys file and the record file". Only regular files are compared: two uses of one
// device or pipe are the user's plan. Throws UsageError.
void RefuseOutputThatIsInput(std::span<const RoleOfFile> inputs,
                             std::span<const RoleOfFile> outputs);

// Refuses a file of the run, read or written, that the snapshots of the trace folder would remove
// or replace: one with a snapshot's name in that folder, or another name for a snapshot file
// already there. "'t/0001.txt' is both the keys file and a snapshot of the trace folder". Throws
// UsageError.
void RefuseFileInTraceFolder(std::span<const RoleOfFile> files,
                             const std::filesystem::path& trace_dir);

}  // namespace twig
