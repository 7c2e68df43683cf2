#include "app/output_is_input.hpp"

#include <sys/stat.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.hpp"

namespace twig {

namespace {

using FileIdentity = std::pair<dev_t, ino_t>;

// Gives nothing for a path that does not exist, cannot be examined or is no regular file, so such
// a path never matches by identity. Standard input is examined through descriptor 0, so a file
// redirected into it is recognised as that file.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
  struct stat status {};
  const int result = path == "-" ? ::fstat(0, &status) : ::stat(path.c_str(), &status);
  if (result != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return FileIdentity{status.st_dev, status.st_ino};
}

std::string Named(const RoleOfFile& file) {
  return file.path == "-" ? "standard input" : "'" + file.path.string() + "'";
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
        // Inputs are gathered first and may repeat each other; an output is compared with all
        // inputs and with the outputs before it.
        if (earlier_identity == *identity && files == &outputs) {
          throw UsageError(Named(*earlier) + " is both the " + std::string(earlier->role) +
                           " and the " + std::string(file.role));
        }
      }
      seen.emplace_back(*identity, &file);
    }
  }
}

}  // namespace twig
