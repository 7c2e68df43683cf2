#include "app/output_ending.hpp"

#include <string>

#include "app/command_line.hpp"
#include "app/lower_case_extension.hpp"
#include "app/output_file.hpp"
#include "formats/quoted_input.hpp"

namespace twig {

void CheckOutputEnding(const std::filesystem::path& path, std::string_view what,
                       std::string_view extension) {
  if (LowerCaseExtension(path) != extension && !IsStreamOutput(path)) {
    throw UsageError(std::string(what) + " " + QuotedPath(path) + " must end in " +
                     std::string(extension));
  }
}

}  // namespace twig
