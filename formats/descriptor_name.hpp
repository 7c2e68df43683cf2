#pragma once

#include <filesystem>
#include <optional>

namespace twig {

// The open descriptor an output's name stands for: "-" and /dev/stdout for 1, /dev/stderr for 2,
// /dev/fd/N and /proc/self/fd/N for N. Such an output is written into that descriptor where it
// stands, never reopened or replaced: reopened, "/dev/stdout" of `>> app.log` would truncate the
// log, and replaced it would become a new file in place of the log.
std::optional<int> OutputDescriptorNamed(const std::filesystem::path& path);

}  // namespace twig
