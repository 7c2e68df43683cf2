/*
 * Compares the path's extension with the wanted one and throws a UsageError on a mismatch, unless
 * the output is a stream.
 */
#include "app/files/output_ending.hpp"

#include <string>

#include "app/cli/output_format.hpp"
#include "app/files/output_file.hpp"
#include "formats/quoted_input.hpp"
#include "formats/usage_error.hpp"

namespace twig {

void CheckOutputEnding(const std::filesystem::path& path, std::string_view what,
                       std::string_view extension) {
  // The file system is asked only when the ending differs.
  if (LowerCaseExtension(path) != extension && !IsStreamOutput(path)) {
    throw UsageError(std::string(what) + " " + QuotedPath(path) + " must end in " +
                     std::string(extension));
  }
}

}  // namespace twig
